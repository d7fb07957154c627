/*
 * Gives, counts down and cures timed conditions held in two tables that point at each other:
 * Npc::Buff holds row numbers of Buff, and Buff::NpcId names the NPC. AddBuff and RemoveBuff keep
 * both sides in step. CheckBuff ends a buff through the same RemoveBuff as the cures do, so an
 * injury's hold on Npc::State is released in one place.
 */
#include "sim/buffs.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/countdown.h"
#include "state/npc.h"

using namespace GameData;

namespace BuffManager {
namespace {

// The NPC's record of that kind, or None.
int FindBuff(int PId, BuffType kind) {
  for (const auto& slot : Npc::Buff) {
    if (slot[PId] != None && Buff::PrefabId[slot[PId]] == kind) return slot[PId];
  }
  return None;
}

int CreateBuff(int PId, BuffType kind) {
  // A discarded row is reused before the table grows, so a row number kept after its buff is
  // removed may come to name another NPC's.
  const auto free = std::ranges::find(Buff::Discard, 1);
  const int buff = free != Buff::Discard.end() ? free - Buff::Discard.begin() : Buff::AppendRow();
  Buff::LeftTime[buff] = GameConfig::Buff[kind].Time;
  Buff::BuffCount[buff] = 1;
  Buff::PrefabId[buff] = kind;
  Buff::NpcId[buff] = PId;
  Buff::Discard[buff] = 0;
  return buff;
}

void AddNewBuffToNpc(int PId, BuffType kind) {
  // The row is created only after a free slot is found, so none is left without a slot; when all
  // are taken, nothing is added.
  const auto slot = std::ranges::find(Npc::Buff, None, [PId](const auto& column) { return column[PId]; });
  if (slot != Npc::Buff.end()) (*slot)[PId] = CreateBuff(PId, kind);
}

void RemoveBuff(int buff) {
  const int PId = Buff::NpcId[buff];
  Buff::Discard[buff] = 1;
  for (auto& slot : Npc::Buff) {
    if (slot[PId] == buff) slot[PId] = None;
  }
  // The discarded row still holds its kind and NPC, which CheckBuff also relies on. Whoever walks
  // or fights keeps that state.
  if (Buff::PrefabId[buff] == BuffType_Injury && Npc::State[PId] == NpcState_Injury) {
    Npc::State[PId] = NpcState_Study;
  }
}

}  // namespace

void AddBuff(int PId, BuffType kind) {
  if (Npc::Death[PId] == 1) return;
  if (kind == BuffType_Injury && Npc::State[PId] != NpcState_Move) Npc::State[PId] = NpcState_Injury;

  const int buff = FindBuff(PId, kind);
  if (buff == None) return AddNewBuffToNpc(PId, kind);

  Buff::LeftTime[buff] = GameConfig::Buff[kind].Time;
  if (GameConfig::Buff[kind].CanAdd) ++Buff::BuffCount[buff];
  // The first wound returned above with a count of 1. The wounds are removed before the injury is
  // added, which frees their slot for it.
  if (kind == BuffType_Hurt && Buff::BuffCount[buff] >= GameDefine::ShoushangToZhongshangParam) {
    RemoveBuff(buff);
    AddBuff(PId, BuffType_Injury);
  }
}

void CheckBuff() {
  for (int buff = 0; buff < Buff::Count(); ++buff) {
    const int PId = Buff::NpcId[buff];
    // RunsOut subtracts as it tests, so these rows must be skipped before it. A buff with 3 left
    // ends on the third call.
    if (Buff::Discard[buff] == 1 || Npc::State[PId] == NpcState_Fight) continue;
    if (!RunsOut(Buff::LeftTime[buff])) continue;

    RemoveBuff(buff);
    // Left to heal for five years without a pill, a disciple bears a grudge.
    if (Buff::PrefabId[buff] == BuffType_Injury) {
      NpcManager::AddStudentAllegiance(PId, GameDefine::ReduceAllegiance_Hurt);
    }
  }
}

void RemoveNpcBuff(int PId, BuffType kind) {
  if (const int buff = FindBuff(PId, kind); buff != None) RemoveBuff(buff);
}

void RemoveAllBuffs(int PId) {
  for (const auto& slot : Npc::Buff) {
    if (slot[PId] != None) RemoveBuff(slot[PId]);
  }
}

bool IsNpcHaveBuff(int PId, BuffType kind) { return FindBuff(PId, kind) != None; }

// Asks the buff and not the state, which is still set to fight when NpcLeaveBattle calls.
NpcState GetRestingState(int PId) {
  return IsNpcHaveBuff(PId, BuffType_Injury) ? NpcState_Injury : NpcState_Study;
}

int GetBuffCount(int PId, BuffType kind) {
  const int buff = FindBuff(PId, kind);
  return buff == None ? 0 : Buff::BuffCount[buff];
}

int GetBuffLeftTime(int PId, BuffType kind) {
  const int buff = FindBuff(PId, kind);
  return buff == None ? 0 : static_cast<int>(Buff::LeftTime[buff]);
}

}  // namespace BuffManager
