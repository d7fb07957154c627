// Parties sent to world events and against the sea monsters. The way to a site takes seconds, in which the
// world goes on, so these chores try their luck there and do not insist.

#include "design/game_config.h"
#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/parties.h"
#include "playthrough/roster.h"
#include "sim/attributes.h"
#include "sim/scene_actions.h"
#include "sim/sect_power.h"
#include "sim/world_events.h"

using namespace GameData;
using GameDefine::KunSceneId;

namespace {

// The lowest step of the ladder that is not beaten, if a party would be well up to it, or None.
int NextSeaMonster(int partyPower) {
  constexpr float Margin = 1.5f;
  const auto step = std::ranges::find(Player::killKunState, 0) - Player::killKunState.begin();
  if (step == std::ssize(GameDefine::KunList)) return None;
  // A sea monster's template keeps its power where a person's has the lifespan.
  return partyPower > Margin * GameConfig::NpcPrefab[GameDefine::KunList[step]].Lifespan ? step : None;
}

}  // namespace

bool SendToWorldEvent(Hands& hands) {
  if (!GameLogic::IsWorldEventRunning() || !GameLogic::IsWorldEventGathering() ||
      !CanSendParty(Event::WorldEventSceneId)) {
    return false;
  }
  SendParty(hands, Event::WorldEventSceneId);
  return true;
}

bool FightAtWorldEvent(Hands& hands) {
  const int site = Event::WorldEventSceneId;
  if (!GameLogic::IsWorldEventRunning() || GameLogic::IsWorldEventGathering() ||
      Event::WorldEventParam02 <= 0 || !IsPartyReady(site) || GameLogic::GetWorldEventParty(site).empty()) {
    return false;
  }
  hands.OpenSite(site);
  if (GameLogic::IsWorldEventRunning()) hands.Tap(PanelOf(site) + "event/on/btn_action");
  return true;
}

bool SendToSea(Hands& hands) {
  const float partyPower = GameDefine::SchoolDispatchScale * Schools::Power[PlayerSchool];
  if (NextSeaMonster(partyPower) == None || !CanSendParty(KunSceneId)) return false;
  SendParty(hands, KunSceneId);
  return true;
}

bool FightAtSea(Hands& hands) {
  const int step = NextSeaMonster(GetNpcsPower(PartyAt(KunSceneId)));
  if (step == None || !IsPartyReady(KunSceneId)) return false;
  hands.OpenSite(KunSceneId);
  hands.Tap(Row(PanelOf(KunSceneId) + "list/scroll/grid", step) + "/btn_attack");
  return true;
}

// It comes after the chores that have a use for a party.
bool RecallParty(Hands& hands) {
  if (Base::IsSchoolAtWar(PlayerSchool)) return false;
  for (int site = 0; site < std::ssize(GameConfig::Scene); ++site) {
    if (site == Schools::SceneId[PlayerSchool] || GameData::Scene::WorldEvent[site] || !IsPartyReady(site))
      continue;
    hands.OpenSite(site);
    hands.Tap(PanelOf(site) + (site == KunSceneId ? "btn_view" : "btn_students"));
    hands.Tap("npclist/img_back/btn_recallall");
    return true;
  }
  return false;
}
