/*
 * Checks and starts the player's orders for the skill hall. Each order first asks a WhyNot-style
 * helper, whose empty Refusal means go ahead, and only then writes the shared Skill state.
 * Starting just sets an id and a countdown; CheckSkillHall runs the time down and grants the
 * result. Research and replacement exclude each other through WhyBusy, so at most one of
 * StudyAffairsId and ReplaceId is set by these orders.
 */
#include "sim/skill_research.h"

#include <algorithm>
#include <array>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/skill_hall.h"
#include "state/departments.h"

namespace GameLogic {

using namespace GameData;
using GameTip::Refusal;
using GameTip::Refused;

namespace {

// Level 0 is not unknown: it belongs to a skill in its first research, which counts as known but
// not yet as mastered.
constexpr int Unknown = -1;

// The limit on skills of one type, with the message that reports it. The SkillType value is the
// index into Caps, so the rows must keep that order.
struct Cap {
  int count;
  Msg reached;
};

// By SkillType.
constexpr std::array<Cap, 3> Caps{{{GameDefine::MaxSchoolSkillCount_M, Msg::MainMethodLimit},
                                   {GameDefine::MaxSchoolSkillCount_S, Msg::TechniqueLimit},
                                   {GameDefine::MaxSchoolSkillCount_B, Msg::UltimateLimit}}};

bool IsKnown(int skill) { return Skill::StudyLevel[skill] != Unknown; }

std::vector<int> SkillsOfType(int type, bool known) {
  std::vector<int> skills;
  for (const auto& row : GameConfig::Skill) {
    if (row.Type == type && IsKnown(row.SkillId) == known) skills.push_back(row.SkillId);
  }
  return skills;
}

// Skills still in their first research, at level 0, are left out.
auto CountMastered(int type) {
  return std::ranges::count_if(SectSkills(type), [](int skill) { return Skill::StudyLevel[skill] >= 1; });
}

Refusal WhyBusy(Msg researching, Msg replacing) {
  if (Skill::StudyAffairsId != None) return researching;
  if (Skill::ReplaceId != None) return replacing;
  return {};
}

// The hall being busy is reported first, then the cap of the type. An ultimate also needs enough
// techniques at level 1 or above; one still being researched does not help.
Refusal WhyNotStudy(int type) {
  if (const Refusal busy = WhyBusy(Msg::SkillResearchBusy, Msg::SkillReplacementBusy)) return busy;
  if (GetSchoolStudySkillCount(type) >= Caps[type].count) return Text(Caps[type].reached, Caps[type].count);
  if (type == SkillType::Ultimate &&
      CountMastered(SkillType::Technique) < GameDefine::StudySkillCondition_Skill_B) {
    return Text(Msg::UltimateNeedsTechniques, GameDefine::StudySkillCondition_Skill_B);
  }
  return {};
}

// The top level is tested first, so a finished skill is reported as such even while the hall is
// busy.
Refusal WhyNotUpgrade(int skill) {
  if (Skill::StudyLevel[skill] >= GameConfig::Skill[skill].TopLevel()) return Msg::SkillAtTopLevel;
  return WhyBusy(Msg::ResearchBlocksUpgrade, Msg::ReplacementBlocksUpgrade);
}

// Tests the same conditions as CanHoldLesson, but names the one that fails. The two have to change
// together, or the button would blink for a lesson that is then refused.
Refusal WhyNoLesson() {
  if (Skill::HeadId == None) return Msg::NoHeadForLesson;
  if (!HasEldersForLesson()) return Text(Msg::TooFewElders, GameDefine::Skill_LessonCondition);
  if (Skill::LessonState == LessonState::CoolingDown) return Msg::LessonCoolingDown;
  if (Skill::LessonState == LessonState::Running) return Msg::LessonAlreadyRunning;
  return {};
}

// NeedTime is indexed by the level already reached: going from 3 to 4 takes NeedTime[3]. The level
// itself stays as it is until the research is done.
void StartResearch(int skill) {
  Skill::StudyAffairsId = skill;
  Skill::StudyAffairsLeftTime = GameConfig::Skill[skill].NeedTime[Skill::StudyLevel[skill]];
  Signals::SectSkillsChanged();
}

}  // namespace

std::vector<int> SectSkills(int type) { return SkillsOfType(type, true); }

std::vector<int> UnknownSkills(int type) { return SkillsOfType(type, false); }

// A main skill at level 0 does not count by itself; the running research covers that time.
bool HasBegunResearch() { return CountMastered(SkillType::Main) > 0 || Skill::StudyAffairsId != None; }

bool StudyNewSkill(int skill) {
  if (IsKnown(skill) || Refused(WhyNotStudy(GameConfig::Skill[skill].Type))) return false;
  // The level must leave -1 before StartResearch, which uses it as an index into NeedTime. It also
  // makes the skill known, so it shows up in SectSkills at once.
  Skill::StudyLevel[skill] = 0;
  StartResearch(skill);
  GameTip::SystemMsg(Msg::SkillResearchStarted);
  return true;
}

bool UpgradeSkill(int skill) {
  if (!IsKnown(skill) || Refused(WhyNotUpgrade(skill))) return false;
  StartResearch(skill);
  return true;
}

bool MayReplaceSkill() {
  return !Refused(WhyBusy(Msg::ResearchBlocksUpgrade, Msg::ReplacementBlocksUpgrade));
}

// The types are not compared here, so the caller has to pair skills of the same type. Until the
// time is up the old skill keeps its level and the new one stays unknown; SkillReplaceFinish makes
// the trade.
bool ReplaceSkill(int oldSkill, int newSkill) {
  if (!IsKnown(oldSkill) || IsKnown(newSkill)) return false;
  if (Refused(WhyBusy(Msg::ResearchBlocksReplacement, Msg::SkillReplacementBusy))) return false;
  Skill::ReplaceId = oldSkill;
  Skill::ReplaceToId = newSkill;
  Skill::ReplaceLeftTime = GameDefine::ReplaceSkillNeedTime;
  Signals::SectSkillsChanged();
  GameTip::SystemMsg(Msg::ReplacementStarted);
  return true;
}

void CancelSkillStudy() {
  if (const int skill = Skill::StudyAffairsId; skill != None) {
    // Only a first research falls back to unknown. A cancelled upgrade from 3 to 4 leaves the
    // skill at 3.
    if (Skill::StudyLevel[skill] == 0) Skill::StudyLevel[skill] = Unknown;
    Skill::StudyAffairsId = None;
    Skill::StudyAffairsLeftTime = -1;
  } else {
    Skill::ReplaceId = Skill::ReplaceToId = None;
    Skill::ReplaceLeftTime = -1;
  }
  Signals::SectSkillsChanged();
  GameTip::SystemMsg(Msg::SkillResearchCancelled);
}

void RenameSkill(int skill, const std::string& name) {
  Skill::SkillName[skill] = name;
  Signals::SectSkillsChanged();
  GameTip::SystemMsg(Msg::NameChanged);
}

bool MayHoldLesson() { return !Refused(WhyNoLesson()); }

// Checks nothing itself: MayHoldLesson has to be asked first. CheckLesson then counts the time
// down and starts the cooldown.
void StartLesson() {
  Skill::LessonState = LessonState::Running;
  Skill::LessonLeftTime = GameDefine::Skill_LessonKeepTime;
  GameTip::SystemMsg(Msg::LessonStarted);
}

}  // namespace GameLogic
