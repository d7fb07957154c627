/*
 * Carries out the ending in which the master leaves with the idle top disciples. Feisheng checks
 * the conditions before it changes anything, then removes the company, clears the pages, fills the
 * master's seat and recomputes the sect's power. The order matters: the company must be gone
 * before a successor is sought, and the power is only right once the seat is filled.
 */
#include "sim/ascension.h"

#include <algorithm>

#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/tasks.h"
#include "state/device_keys.h"
#include "state/game_data.h"

using namespace GameData;
using NpcManager::MainSkillSlot;
using Tasks::IsOurDisciple;

namespace {

// A successor must stand above this realm. Without one, a nameless master of this realm takes over.
constexpr int NamelessMasterLevel = 4;

// An empty refusal means that nothing stands in the way. Missing pages are reported before missing
// companions.
GameTip::Refusal WhyNotAscend(const std::vector<int>& company) {
  if (Base::GetAllGodBookCount(PlayerSchool) < GameDefine::Feisheng_NeedGodbookCount)
    return Msg::NotEnoughPages;
  if (std::ssize(company) < GameDefine::Feisheng_NeedNpcCount) return Msg::NotEnoughAscenders;
  return {};
}

void BurnPages() {
  World::GodBook_School.fill(None);
  for (auto& knownBy : Schools::GodBook) std::ranges::fill(knownBy, None);

  const int pick = Player::GodBookSpace_StudentId;
  // A disciple in closed study is not in the company, which takes only those in NpcState_Study and
  // was gathered earlier, so he returns to ordinary study and stays.
  if (pick != None && Npc::State[pick] == NpcState_CloseStudy) Npc::State[pick] = NpcState_Study;
}

int FindSuccessor() {
  int best = None;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    // The comparison is strict, so the lowest id wins a tie, and a level of 4 is not enough: of
    // levels 4, 6 and 6 the second is chosen.
    if (IsOurDisciple(PId) && Npc::Level[PId] > (best == None ? NamelessMasterLevel : Npc::Level[best]))
      best = PId;
  }
  return best;
}

int FirstResearchedMainSkill() {
  for (int skill = 0; skill < std::ssize(GameConfig::Skill); ++skill) {
    if (GameConfig::Skill[skill].Type == SkillType::Main && Skill::StudyLevel[skill] > 0) return skill;
  }
  return 0;
}

// The master's row stays, since the whole sect points at it: the successor moves into it.
void HandOverSeat() {
  const int master = Schools::HeadId[PlayerSchool];
  const int successor = FindSuccessor();
  Npc::Name[master] = successor == None ? Text(Msg::UnknownName) : Npc::Name[successor];
  Npc::Level[master] = successor == None ? NamelessMasterLevel : Npc::Level[successor];
  // Only after the name and level have been copied into the master's row may the successor's own
  // row be given up.
  if (successor != None) NpcManager::NpcDie(successor);

  Npc::Skill[MainSkillSlot][master] = FirstResearchedMainSkill();
  Npc::SkillLevel[MainSkillSlot][master] = Npc::Level[master];
  // Comes last because it sums the skills just written above.
  Base::SetNpcRealAttribute(master);
}

}  // namespace

namespace GameLogic {

std::vector<int> GetFeishengNeedNpcList() {
  std::vector<int> company;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (IsOurDisciple(PId) && Npc::Level[PId] >= GameDefine::Feisheng_NeedLevel &&
        Npc::State[PId] == NpcState_Study) {
      company.push_back(PId);
    }
  }
  return company;
}

bool Feisheng() {
  if (Player::AllDone > 0) return false;
  const std::vector<int> company = GetFeishengNeedNpcList();
  if (GameTip::Refused(WhyNotAscend(company))) return false;

  Player::AllDone = 1;
  for (const int PId : company) NpcManager::NpcDie(PId);
  BurnPages();
  HandOverSeat();
  UpdatePower();
  // Keeps the earliest year of ascension if one is already recorded.
  if (Player::Feisheng_Time == None || Player::Feisheng_Time > World::Year())
    Player::Feisheng_Time = World::Year();
  Store::SetYes(DeviceKeys::Ascended, true);
  return true;
}

}  // namespace GameLogic
