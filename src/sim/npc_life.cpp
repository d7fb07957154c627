/*
 * Heals, ages and removes people. CheckNpcLifespan only counts the years down,
 * CheckNpcLifespan_Second ends a spent life at a quiet moment, and NpcDie does the actual removal,
 * for expelled disciples too.
 */
#include <algorithm>

#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace NpcManager {
namespace {

bool IsMortalDisciple(int PId) {
  return Npc::School[PId] == PlayerSchool && Npc::Death[PId] == 0 && Npc::Position[PId] != Position::Master;
}

// Nobody dies of age on the road, in a fight or halfway through a task.
bool IsQuiet(NpcState state) { return state == NpcState_Study || IsDutyState(state); }

void LeavePlayerSchool(int PId) {
  // The worn artefact goes back into the sect's stock instead of vanishing with its wearer.
  if (const int artefact = Npc::Fabao[WornArtefactSlot][PId]; artefact != None)
    ++Player::OurItemsCount[artefact];
  if (Player::GodBookSpace_StudentId == PId) Player::GodBookSpace_StudentId = None;
  ReleasePost(PId);
  EndDuty(PId);
  GameLogic::UpdatePower();
}

}  // namespace

void CheckNpcLifeRecover(int PId) {
  if (Npc::CurLife[PId] >= Npc::MaxLife[PId]) return;
  const int school = Npc::School[PId];
  // People of no sect do not heal here, and None must not reach the index that follows.
  if (school == None || Schools::EnemySchoolId[school] != None) return;

  float share = GameDefine::CurLifeRecoverSpeed;
  if (Npc::State[PId] != NpcState_Study) share *= GameDefine::LifeRecoverReduceScale;
  // At least 1 point is healed, so a small share cannot round down to nothing: 0.01 of 80 life
  // would give 0.
  SetNpcCurLife(PId, std::max(1, static_cast<int>(share * Npc::MaxLife[PId])));
}

void CheckNpcLifespan() {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (!IsMortalDisciple(PId)) continue;
    ++Npc::Age[PId];
    const int yearsLeft = --Npc::Lifespan[PId];
    // Testing for equality warns once as the count passes each mark, not every year below it.
    if (yearsLeft == GameDefine::ShowWillDieTip_Param1 || yearsLeft == GameDefine::ShowWillDieTip_Param2) {
      GameTip::SystemTip(Text(Msg::LifespanWarning, Npc::Name[PId], yearsLeft));
    }
  }
}

void CheckNpcLifespan_Second(int PId) {
  if (Npc::Lifespan[PId] > 0 || !IsMortalDisciple(PId) || !IsQuiet(Npc::State[PId])) return;
  if (NpcDie(PId)) GameTip::SystemTip(Text(Msg::DiedOfOldAge, Npc::Name[PId]));
}

bool NpcDie(int PId) {
  if (GetNpcPrefabType(PId) == NpcPrefabType_Reward) return false;

  Npc::CurLife[PId] = 0;
  Npc::Death[PId] = 1;
  Npc::State[PId] = NpcState_CloseStudy;
  BuffManager::RemoveAllBuffs(PId);
  // Must run while the row still bears the sect; clearing School first would skip the release of
  // post, duty and artefact.
  if (Npc::School[PId] == PlayerSchool) LeavePlayerSchool(PId);
  Npc::School[PId] = None;
  GameLogic::UpdateSceneNpcList(PId);
  Signals::NpcDied(PId);
  return true;
}

void AddNpcLifespan(int PId, int add) { Npc::Lifespan[PId] += add; }

void AddNpcCurLife(int PId, int add) { SetNpcCurLife(PId, add); }

}  // namespace NpcManager
