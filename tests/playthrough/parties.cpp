/*
 * Finds out where the disciples on orders stand, and sends them to a site through its panel. No
 * party is stored anywhere: it is worked out anew from each disciple's state and scene at every
 * call. SendParty taps without checking, so CanSendParty has to hold just before it, and
 * IsPartyReady tells later when the party can act.
 */
#include "playthrough/parties.h"

#include "design/game_define.h"
#include "playthrough/roster.h"
#include "sim/sect_power.h"

using namespace GameData;

namespace {

bool IsOnOrders(int PId) { return Npc::OutsideState[PId] == TravelState::AtHome; }

bool IsFighting(int PId) { return Npc::State[PId] == NpcState_Fight; }

bool IsAnyoneWalkingTo(int sceneId) {
  return std::ranges::any_of(Disciples(), [sceneId](int PId) {
    return IsOnOrders(PId) && Npc::State[PId] == NpcState_Move && Npc::TargetSceneId[PId] == sceneId;
  });
}

}  // namespace

std::string PanelOf(int sceneId) {
  if (sceneId == GameDefine::KunSceneId) return "ui_kun/window/img_back/";
  return GameData::Scene::SchoolId[sceneId] == None ? "ui_sceneinfo/window/img_back/"
                                                    : "ui_sceneinfo/window/img_back2/";
}

// Walkers are left out whatever scene they are recorded in, and IsAnyoneWalkingTo finds them by
// their target instead.
std::vector<int> PartyAt(int sceneId) {
  return DisciplesWho([sceneId](int PId) {
    return IsOnOrders(PId) && Npc::State[PId] != NpcState_Move && Npc::SceneId[PId] == sceneId;
  });
}

// A site gets one party at a time, so a second is refused while anyone stands there or is on the
// way.
bool CanSendParty(int sceneId) {
  return !Base::IsSchoolAtWar(PlayerSchool) && !IsAscensionNear() && PartyAt(sceneId).empty() &&
         !IsAnyoneWalkingTo(sceneId) && !FitFor({NpcListType_Call, sceneId}).empty();
}

void SendParty(Hands& hands, int sceneId) {
  hands.OpenSite(sceneId);
  hands.Tap(PanelOf(sceneId) + "btn_call");
  hands.Tap("npclist/img_back/btn_callall");
}

bool IsPartyReady(int sceneId) {
  const std::vector<int> party = PartyAt(sceneId);
  // none_of holds for an empty list, so without the first test a site with nobody there would
  // count as ready.
  return !party.empty() && !IsAnyoneWalkingTo(sceneId) && std::ranges::none_of(party, IsFighting);
}
