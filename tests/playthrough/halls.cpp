// Research, buildings and posts.

#include "design/game_config.h"
#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "playthrough/shopping.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/posts.h"
#include "sim/skill_hall.h"
#include "sim/skill_research.h"

using namespace GameData;

namespace {

const std::string SkillSheet = "ui_skill/window/img_back/";

// The skill hall's slots, in the order in which they are researched to the top.
constexpr struct {
  const char* icon;
  int type;
  std::size_t place;  // among the sect's skills of the type
} SkillSlots[] = {{"skill/skill_m/icon_back/icon", SkillType::Main, 0},
                  {"skill/skill_s/icons/0/icon", SkillType::Technique, 0},
                  {"skill/skill_s/icons/1/icon", SkillType::Technique, 1},
                  {"skill/skill_s/icons/2/icon", SkillType::Ultimate, 0}};

// First the way to collecting without taps, then the halls, then whatever is kindly.
constexpr int PolicyPlan[] = {1, 5, 7, 9, 19, 20, 21, 0, 2, 3, 11, 12, 13, 15, 17};

// FillPost walks these from the top and stops at the first open seat, so the order is also the
// order of importance. A policy of None means that the hall needs no unlocking.
constexpr struct {
  Department department;
  int policy;  // that opens it
  const char* button;
  const char* window;
} Halls[] = {
    {Department::SkillHall, None, "mainUI/btn_skill", "ui_skill"},
    {Department::HerbField, GameDefine::PolicyId_UnlockHerb, "mainUI/btn_herb", "ui_herb"},
    {Department::Forge, GameDefine::PolicyId_UnlockWeaponMaker, "mainUI/btn_weaponmaker", "ui_weaponmaker"},
    {Department::MainHall, None, "mainUI/btn_management", "ui_management"}};

// Research and replacement share the hall, and either of them blocks both chores. The same test
// tells afterwards that one has begun.
bool IsSkillHallBusy() { return Skill::StudyAffairsId != None || Skill::ReplaceId != None; }

// Takes the first skill of the type that the sect does not know. There must be one, as front() is
// called on the list unchecked.
void ChooseNewSkill(Hands& hands, int type) {
  hands.Tap(Row("ui_selectskill/window/scroll/grid", GameLogic::UnknownSkills(type).front()));
}

}  // namespace

bool ResearchSkill(Hands& hands) {
  if (IsSkillHallBusy()) return false;
  for (const auto& [icon, type, place] : SkillSlots) {
    const std::vector<int> known = GameLogic::SectSkills(type);
    // Known skills fill the places from 0: with a single Technique known, place 0 is taken and
    // place 1 is empty.
    const bool empty = place >= known.size();
    // An empty place must be ruled out before known[place] is read. A skill at its top level
    // passes the turn to the next slot, so a lower slot waits until those above are finished.
    if (!empty && Skill::StudyLevel[known[place]] == GameConfig::Skill[known[place]].TopLevel()) continue;
    hands.Tap("mainUI/btn_skill");
    hands.Tap(SkillSheet + icon);
    // The same icon leads to two windows: a choice of new skills when the place is empty, the
    // skill's own page when it is not.
    empty ? ChooseNewSkill(hands, type) : hands.Tap("ui_skillinfo/window/img_back/btn_upgrade");
    // Checked before SpeedUp, which has a use only for research that is under way.
    Expect(IsSkillHallBusy(), "a research to begin");
    SpeedUp(hands, SkillSheet + "skill/btn_ad");
    return true;
  }
  return false;
}

bool ReplaceTechnique(Hands& hands) {
  // ResearchSkill reaches the Ultimate last, after the three slots above it are at the top, so by
  // then the first Technique has a page to open and has been learnt to the full.
  if (IsSkillHallBusy() || GameLogic::SectSkills(SkillType::Ultimate).empty()) return false;
  hands.Tap("mainUI/btn_skill");
  hands.Tap(SkillSheet + SkillSlots[1].icon);
  hands.Tap("ui_skillinfo/window/img_back/btn_replace");
  ChooseNewSkill(hands, SkillType::Technique);
  Expect(IsSkillHallBusy(), "a replacement to begin");
  return true;
}

bool HoldLesson(Hands& hands) {
  if (!GameLogic::CanHoldLesson()) return false;
  hands.Tap("mainUI/btn_skill");
  hands.Tap(SkillSheet + "btn_lesson");
  hands.WaitForAction();
  Expect(Skill::LessonState == LessonState::Running, "a lesson");
  return true;
}

bool ResearchPolicy(Hands& hands) {
  // The first policy of the plan that is not researched: with 1 and 5 done it is 7. If the money
  // falls short the chore waits for that one and does not skip to a cheaper one.
  const auto policy = std::ranges::find_if_not(PolicyPlan, Base::IsPolicyResearched);
  // The test against the end comes before the cost is looked up, because a finished plan leaves
  // nothing to dereference.
  if (Management::StudyPolicyId != None || policy == std::end(PolicyPlan) ||
      Player::Money < GameConfig::ManagementStudy[*policy].Cost) {
    return false;
  }
  hands.Tap("mainUI/btn_management");
  hands.Tap("ui_management/window/img_back/btn_policy");
  hands.Tap(Row("ui_management/window/studyList/img_back/list", *policy));
  hands.Tap("ui_management/window/studyList/img_back/info/lock/btn_study");
  Expect(Management::StudyPolicyId == *policy, "the policy's research to begin");
  SpeedUp(hands, "ui_management/window/img_back/policy/btn_ad");
  return true;
}

bool BuildHouse(Hands& hands) {
  constexpr int FewBeds = 2;
  if (Player::AddMaxStudentNum_State == 1 || Player::MaxStudentNum >= GameDefine::MaxStudentNum ||
      Player::MaxStudentNum - GetStudentNum() > FewBeds ||
      Player::Money < GameDefine::AddMaxStudentNum_Cost) {
    return false;
  }
  hands.TapBar("btn_department");
  hands.Tap("ui_department/window/img_back/house/btn_add");
  Expect(Player::AddMaxStudentNum_State == 1, "building to begin");
  return true;
}

// An array costs upkeep for ever, and pages once read are never lost: a small one will do.
bool TendArray(Hands& hands) {
  constexpr int WantedLevel = 1;
  const std::string panel = "ui_department/window/img_back/zhen/";
  const int level = Schools::ZhenLevel[PlayerSchool];
  // A reference, not a copy: the Expect below reads through it what the taps have changed. What
  // `broken` holds, by contrast, is fixed before them and still tells which job was chosen.
  const ArrayState& state = Schools::ZhenState[PlayerSchool];
  const bool broken = state == ArrayState::Broken;
  // A broken array is mended at whatever level it has. Otherwise it must be in its normal state
  // and below level 1, so it is raised once, from 0, and then left alone.
  if (!broken && (state != ArrayState::Normal || level >= WantedLevel)) return false;
  if (!CanSpare(GameConfig::Zhen[level + 1].Cost)) return false;
  hands.Tap("mainUI/base/zhen");
  hands.Tap(panel + (broken ? "btn_repair" : "btn_levelup"));
  Expect(state == (broken ? ArrayState::Repairing : ArrayState::Upgrading), "work on the array to begin");
  if (!broken) SpeedUp(hands, panel + "btn_ad");
  return true;
}

bool FillPost(Hands& hands) {
  for (const auto& [department, policy, button, window] : Halls) {
    if (policy != None && !Base::IsPolicyResearched(policy)) continue;
    // The head goes before the elders. The main hall is never asked for a head here, just for
    // elders.
    const bool needsHead = department != Department::MainHall && NpcManager::HeadSeat(department) == None;
    const auto elders = NpcManager::ElderSeats(department);
    const auto vacancy = std::ranges::find(elders, None);
    if (!needsHead && vacancy == elders.end()) continue;
    auto fit = FitFor({needsHead ? NpcListType_Head : NpcListType_Elder, static_cast<int>(department)});
    // Holders of another post are struck out, so that filling one seat does not empty another.
    std::erase_if(fit, [](int PId) { return Npc::Position[PId] != Position::Disciple; });
    if (fit.empty()) return false;

    const std::string sheet = std::string(window) + "/window/img_back/";
    hands.Tap(button);
    // Elder rows go by their position in the hall, not by a person: if the third seat is the first
    // vacant one, the row is #2.
    hands.Tap(needsHead ? sheet + "head/back_icon"
                        : Row(sheet + "elder/scroll/grid", vacancy - elders.begin()));
    hands.Pick(fit.front());
    Expect(Npc::Department[fit.front()] == department, "an appointment");
    return true;
  }
  return false;
}
