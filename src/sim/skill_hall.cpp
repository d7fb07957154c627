/*
 * Advances the sect's skill hall by one tick and applies what has been completed. A single job
 * slot is served, research before replacement, while the lesson keeps its own timers beside it.
 * All of it turns on Skill::StudyLevel, where -1 marks a skill the sect does not have, 0 one in
 * its first research and 1 or more a mastered level. Finished work is written to that table first,
 * then carried over to the NPCs, and only then signalled.
 */
#include "sim/skill_hall.h"

#include <algorithm>
#include <utility>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/record.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

bool IsMainSkill(int skillId) { return GameConfig::Skill[skillId].Type == SkillType::Main; }

float ResearchSpeed() {
  return GameConfig::GodBook[Base::GetAllGodBookCount(PlayerSchool)].SkillSpeedUp + 1 +
         GetNpcSkillSpeedUp(Staff::Head) + GetNpcSkillSpeedUp(Staff::Elders);
}

// The id is taken out and cleared first, so the hall already counts as idle when the tip and the
// signal go out.
void SkillStudyFinish() {
  const int skillId = std::exchange(Skill::StudyAffairsId, None);
  Skill::StudyAffairsLeftTime = -1;
  Player::AdViewMark[AdMark_SkillResearch] = 0;

  if (Skill::StudyLevel[skillId] == 0 && IsMainSkill(skillId)) {
    // The founder brings the first levels along; that is no news.
    Skill::StudyLevel[skillId] = GameDefine::StudySkill_M_FirstLevel;
  } else {
    // An upgrade gains one level, and so does the first research of a skill that is not a main
    // one: 0 becomes 1.
    ++Skill::StudyLevel[skillId];
    const std::string text = Text(Msg::SkillResearched, Skill::SkillName[skillId]);
    GameTip::SystemTip_OpenWindow(text, TipWindow::Skill);
    Record(RecordType::SkillHall, text);
  }
  // HeadId is read only once the sect is founded. The level must be raised before this call, which
  // copies it to the master.
  if (IsFounded()) CheckStudentStudySkill(Schools::HeadId[PlayerSchool], skillId);
  Signals::SectSkillsChanged();
}

// The new skill inherits the old one's level and the old one becomes unknown: with the old at 4
// and the new at -1, they end at -1 and 4.
void SkillReplaceFinish() {
  const int oldSkill = std::exchange(Skill::ReplaceId, None);
  const int newSkill = std::exchange(Skill::ReplaceToId, None);
  Skill::ReplaceLeftTime = -1;
  Skill::StudyLevel[newSkill] = std::exchange(Skill::StudyLevel[oldSkill], -1);

  // Only living members of the player's sect are converted. Just the skill id in the slot changes,
  // so each keeps the level and progress already learned. Attributes are set again because the
  // slot now names another skill.
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] != PlayerSchool || Npc::Death[PId]) continue;
    const int slot = NpcManager::FindSkillSlot(PId, oldSkill);
    if (slot == None) continue;
    Npc::Skill[slot][PId] = newSkill;
    Base::SetNpcRealAttribute(PId);
  }

  // The old skill appears under the name the sect gave it, the new one under its name in the
  // table.
  const std::string text =
      Text(Msg::SkillReplaced, Skill::SkillName[oldSkill], Text(GameConfig::Skill[newSkill].NameId));
  GameTip::SystemTip_Normal(text);
  Record(RecordType::SkillHall, text);
  Signals::SectSkillsChanged();
}

// The lesson goes from None to Running to CoolingDown and back to None. A tick handles one state
// only, so the cooldown starts to run on the tick after the lesson ends.
void CheckLesson() {
  if (Skill::LessonState == LessonState::Running) {
    if (!RunsOut(Skill::LessonLeftTime)) return;
    Skill::LessonState = LessonState::CoolingDown;
    Skill::LessonCoolDown = GameDefine::Skill_LessonCoolDownTime;
  } else if (Skill::LessonState == LessonState::CoolingDown) {
    if (RunsOut(Skill::LessonCoolDown)) Skill::LessonState = LessonState::None;
  }
}

}  // namespace

void CheckSkillHall() {
  if (Skill::StudyAffairsId != None) {
    if (RunsOut(Skill::StudyAffairsLeftTime, ResearchSpeed())) SkillStudyFinish();
  } else if (Skill::ReplaceId != None) {
    if (RunsOut(Skill::ReplaceLeftTime)) SkillReplaceFinish();
  }
  CheckLesson();
}

// Does nothing for a skill that is not a main one, or that is still below level 1.
void CheckStudentStudySkill(int PId, int skillId) {
  const int level = Skill::StudyLevel[skillId];
  if (!IsMainSkill(skillId) || level < 1) return;

  if (const int slot = NpcManager::FindSkillSlot(PId, skillId); slot != None) {
    Npc::SkillLevel[slot][PId] = level;
    // The realm is lifted to the skill's level but never lowered. With the skill at 5, a master of
    // realm 3 rises to 5 with Exp at 0, while one of realm 6 keeps realm and Exp.
    if (Npc::Level[PId] >= level) return;
    Npc::Level[PId] = level;
    Npc::Exp[PId] = 0;
    Base::SetNpcRealAttribute(PId);
    UpdatePower();
  } else if (const int empty = NpcManager::FindSkillSlot(PId, None); empty != None) {
    // A master who lacks the skill gets it in the first empty slot, with the realm left as it is.
    // When all slots are taken, nothing happens.
    NpcManager::SetSkillSlot(PId, empty, skillId, level);
  }
}

bool HasEldersForLesson() {
  const auto elders = std::ranges::count_if(Skill::ElderId, [](int PId) { return PId != None; });
  return elders >= GameDefine::Skill_LessonCondition;
}

bool CanHoldLesson() {
  return Skill::LessonState == LessonState::None && Skill::HeadId != None && HasEldersForLesson();
}

bool SkillHallWantsAttention() {
  if (!IsFounded() || Player::AllDone) return false;
  return (Skill::StudyAffairsId == None && Skill::ReplaceId == None) || CanHoldLesson();
}

}  // namespace GameLogic
