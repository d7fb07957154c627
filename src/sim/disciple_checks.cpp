/*
 * Runs the periodic checks on our disciples and restores the head's energy. CheckStudent takes
 * each member through teaching, travel and desertion in turn, then calls CheckStudentGoOut once
 * for the whole sect.
 */
#include "sim/disciple_checks.h"

#include <algorithm>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/countdown.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/skill_slots.h"
#include "sim/travel.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;
using NpcManager::MainSkillSlot;

namespace {

constexpr float NotTaught = -1;

void TeachedFinish(int PId) {
  // Cleared before the early return, so the lesson ends even for someone without a main skill to
  // improve.
  Npc::TeachedTime[PId] = NotTaught;
  if (!NpcManager::HasMainSkill(PId)) return;
  // The fraction is cut off: talent 2, effect 0.25 and condition 101 give 50.5, so 50.
  const int gain = static_cast<int>(Npc::Talent[PId] * GameDefine::TeachEffect *
                                    GameConfig::Level[Npc::Level[PId]].Condition);
  if (NpcManager::AddNpcSkillProgress(PId, MainSkillSlot, gain) == 0) return;
  GameTip::SystemMsg_Special_Record(
      Text(Msg::TeachingAbsorbed, Npc::Name[PId], gain, ShowRealmShare(PId, gain)));
}

void CheckStudentTeached(int PId) {
  // NotTaught must be ruled out first, since RunsOut would count -1 down and report a finished
  // lesson.
  if (Npc::TeachedTime[PId] != NotTaught && RunsOut(Npc::TeachedTime[PId])) TeachedFinish(PId);
}

void CheckStudentAllegiance(int PId) {
  if (PId == Schools::HeadId[PlayerSchool] || Npc::Death[PId]) return;
  if (Npc::Allegiance[PId] >= GameDefine::StudentLowAllegiance_Out) return;
  // Rolled anew on every call while allegiance is below the limit. The tip appears only if NpcDie
  // returns true.
  if (Random::Happens(GameDefine::StudentLowAllegiance_OutProb) && NpcManager::NpcDie(PId)) {
    GameTip::SystemTip(Text(Msg::Deserted, Npc::Name[PId]));
  }
}

}  // namespace

void CheckStudent() {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] != PlayerSchool) continue;
    CheckStudentTeached(PId);
    CheckStudentOutside(PId);
    CheckStudentAllegiance(PId);
  }
  CheckStudentGoOut();
}

void CheckHead() {
  Head::Energy = std::min(Head::Energy + GameDefine::Head_EnergyRecover, GameDefine::Head_MaxEnergy);
}

}  // namespace GameLogic
