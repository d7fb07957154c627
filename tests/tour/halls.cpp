/*
 * Gives the tour its stops for the affairs window and the main hall. The functions that change
 * state run as Prepare, before the game is saved, while the two openers run in the loaded game and
 * the script constants lead on to a tab or list. BeginTutorial and BuildAndRepair start from
 * FoundWorld and so drop the late game; the others adjust it.
 */
#include "design/game_config.h"
#include "sim/posts.h"
#include "state/game_data.h"
#include "support/affairs.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/common/guide_tip.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"

namespace {

using namespace GameData;

// The leading :: picks the global Scene, whatever GameData declares under that name.
void OpenAffairs() { ::Scene::Get<UI_Department>().OpenWindow(); }
void OpenMainHall() { ::Scene::Get<UI_Management>().OpenWindow(); }

void StartWorks() {
  Schools::ZhenState[PlayerSchool] = ArrayState::Upgrading;
  Player::ZhenUpgrade_LeftTime = 3400;
  Player::SelectStudentTime = 95;
  // Each agent id indexes Npc::Name, so every place in the list has to hold a disciple.
  for (const int agent : Player::Journalists) Npc::Name[agent] = "南宫司马上官欧阳诸葛";
}

void BreakTopArray() {
  // Levels count from 0, so the top one is the table's size less one: 5 rows would give level 4.
  Schools::ZhenLevel[PlayerSchool] = std::ssize(GameConfig::Zhen) - 1;
  Schools::ZhenState[PlayerSchool] = ArrayState::Broken;
  Schools::ZhenLife[PlayerSchool] = 0;
}

void AddErrands() {
  AddErrand();
  // The second errand fails while the first keeps the state that AddErrand gave it, so the list
  // shows both.
  Belief::State[AddErrand()] = AffairState::Failed;
}

void EmptyWorldlyDuties() {
  NpcManager::EndDuty(Exorcist::ExorcistId[1]);
  Business::State = TradeState::Idle;
}

void BuildAndRepair() {
  FoundWorld();
  Player::AddMaxStudentNum_State = 1;
  // The full time is left, so the building has only just begun.
  Player::AddMaxStudentNum_LeftTime = GameDefine::AddMaxStudentNum_NeedTime;
  Schools::ZhenState[PlayerSchool] = ArrayState::Repairing;
}

void StartResearch() {
  Management::StudyPolicyId = 14;
  Management::StudyPolicyLeftTime = 110;
  Npc::Name[Schools::HeadId[PlayerSchool]] = "南宫司马上官欧阳诸葛";
  // Leaves an elder's seat empty while the research runs.
  NpcManager::VacateSeat(Management::ElderId[1]);
}

void BeginTutorial() {
  FoundWorld();
  Player::GuideTipIndex = static_cast<int>(GuideStep::OpenMainHall);
}

const std::string ToOutside = "tap ui_department/window/img_back/affair/btn_belief";
const std::string ToWorldly = "tap ui_department/window/img_back/sushi/btn_sushi";
// Ends in a newline, unlike the two above, since some stops append another tap. All three must be
// defined before the list that is initialised from them.
const std::string ToPolicies = "tap ui_management/window/img_back/btn_policy\n";

const Tour stops{
    {.Name = "affairs", .Open = OpenAffairs},
    {.Name = "affairs-new-sect", .Prepare = BeginTutorial, .Open = OpenAffairs},
    {.Name = "affairs-busy", .Prepare = StartWorks, .Open = OpenAffairs},
    {.Name = "affairs-building", .Prepare = BuildAndRepair, .Open = OpenAffairs},
    {.Name = "affairs-broken-array", .Prepare = BreakTopArray, .Open = OpenAffairs},
    {.Name = "affairs-outside", .Prepare = AddErrands, .Open = OpenAffairs, .Then = ToOutside},
    {.Name = "affairs-outside-none", .Open = OpenAffairs, .Then = ToOutside},
    {.Name = "affairs-worldly", .Open = OpenAffairs, .Then = ToWorldly},
    {.Name = "affairs-worldly-idle", .Prepare = EmptyWorldlyDuties, .Open = OpenAffairs, .Then = ToWorldly},
    {.Name = "affairs-worldly-suspended",
     .Prepare = [] { NpcManager::EndDuty(Business::Businessman[0]); },
     .Open = OpenAffairs,
     .Then = ToWorldly},
    {.Name = "main-hall-tutorial", .Prepare = BeginTutorial, .Open = OpenMainHall},
    {.Name = "main-hall-tutorial-policies",
     .Prepare = BeginTutorial,
     .Open = OpenMainHall,
     .Then = ToPolicies},
    {.Name = "main-hall", .Open = OpenMainHall},
    {.Name = "main-hall-research", .Prepare = StartResearch, .Open = OpenMainHall},
    {.Name = "main-hall-policies",
     .Open = OpenMainHall,
     .Then = ToPolicies + "tap ui_management/window/studyList/img_back/list/9"},
    {.Name = "main-hall-policies-locked",
     .Prepare = StartResearch,
     .Open = OpenMainHall,
     .Then = ToPolicies + "tap ui_management/window/studyList/img_back/list/18"},
    {.Name = "main-hall-decree",
     .Open = OpenMainHall,
     .Then =
         "tap ui_management/window/img_back/btn_ling\ntap ui_management/window/ling/img_back/action/group/4"},
};

}  // namespace
