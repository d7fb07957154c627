/*
 * Runs the fights against the sea monsters, one step of KunList at a time. Progress lives in
 * Player::killKunState, and whether a step is locked is derived from the step before it. AttackKun
 * creates a monster for a single battle, and KunBattleFinish removes it and settles the reward.
 */
#include "sim/sea_ladder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;
using GameDefine::KunList;

namespace {

bool IsLivingKun(int PId) { return Npc::Death[PId] == 0 && GetNpcPrefabType(PId) == NpcPrefabType_KunBoss; }

std::optional<Msg> WhyNotAttack(int step, const std::vector<int>& party) {
  if (GameLogic::IsKunLocked(step)) return Msg::BeatPreviousKunFirst;
  if (GameLogic::IsKunBeaten(step)) return Msg::KunAlreadyBeaten;
  if (party.empty()) return Msg::KunNeedsDisciples;
  if (Npc::State[party.front()] == NpcState_Fight) return Msg::KunStillFighting;
  return std::nullopt;
}

}  // namespace

namespace GameLogic {

bool IsKunBeaten(int step) { return Player::killKunState[step] == 1; }

bool IsKunLocked(int step) { return step > 0 && !IsKunBeaten(step - 1); }

void AttackKun(int step) {
  const auto party = GetSchoolNpcsAt(GameDefine::KunSceneId, PlayerSchool);
  if (const auto refusal = WhyNotAttack(step, party)) return GameTip::SystemMsg(*refusal);
  // The monster is created only after every refusal has been ruled out, so a refused attack leaves
  // no stray behind.
  CreateBattle(party, {NpcManager::CreateNpc_(KunList[step], None)}, true);
}

void KunBattleFinish(int npcId, bool win) {
  if (npcId < 0 || !IsLivingKun(npcId)) return;
  const int prefabId = Npc::PrefabId[npcId];
  // The step is the monster's position in KunList, so the prefab at KunList[2] gives step 2. This
  // holds because AttackKun takes its prefabs from that list.
  const int step = static_cast<int>(std::ranges::find(KunList, prefabId) - KunList.begin());
  NpcManager::NpcDie(npcId);
  if (!win || IsKunBeaten(step)) return;

  // Marked before the drop and the signal, so that listeners already find the next step unlocked.
  Player::killKunState[step] = 1;
  const auto [dropId, rolls] = GameConfig::NpcPrefab[prefabId].DropId;
  Base::GetDropReward(dropId, rolls);
  Signals::KunBeaten(step);
}

void RemoveStrayKun() {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (IsLivingKun(PId) && !IsNpcRowInUse(PId)) NpcManager::NpcDie(PId);
  }
}

}  // namespace GameLogic
