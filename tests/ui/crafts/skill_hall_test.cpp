/*
 * Drives the skill hall, its choice list and the detail window through taps and checks both the
 * texts on screen and the state behind them. Tests build a founded world or a late game, change
 * it, and then enter. Work that takes time is shortened by setting its remaining time to one
 * second and letting the game run slightly longer.
 */
#include "screen/screen_test.h"
#include "sim/npc_progress.h"
#include "sim/posts.h"
#include "sim/skill_research.h"
#include "state/departments.h"
#include "state/npc.h"
#include "state/player.h"
#include "support/invariants.h"
#include "support/late_game.h"
#include "ui/common/guide_tip.h"
#include "ui/crafts/skill_choice.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/crafts/skill_window.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"
#include "ui/messages/record_window.h"

namespace {

using namespace GameData;

class SkillHall : public ScreenTest {
 protected:
  // The world must be built before this is called, because the hall opens as soon as the game is
  // entered.
  void EnterHall() {
    Enter();
    Scene::Get<UI_Skill>().OpenWindow();
  }
};

TEST_F(SkillHall, KeepsThePlayerUntilAMainSkillIsChosen) {
  FoundWorld();
  // A level of -1 means that the skill has not been learned, which leaves the sect without a main
  // skill.
  Skill::StudyLevel[HomeSkill] = -1;
  EnterHall();
  Run(R"(
    tap ui_skill/window/btn_close
    tap ui_skill/window/img_back/skill/skill_m/icon_back/icon
    expect ui_selectskill/window/scroll/grid/#2/time/num 0:1
    hidden ui_selectskill/window/scroll/grid/#3
    tap ui_selectskill/window/scroll/grid/#1
    hidden ui_selectskill
    wait 1.1
    expect ui_skill/window/img_back/skill/skill_m/name 不灭大道
    expect ui_skill/window/img_back/skill/skill_m/icon_back/level 4
    tap ui_skill/window/btn_close
    hidden ui_skill
  )");
  // The first tap on the close button was refused with this message; the last one, after the
  // choice, closed the hall without a second message.
  EXPECT_EQ(said.Count(Text(Msg::ChooseSectMethodFirst)), 1);
}

// The hall asks for a main skill only of a player who tries to close it: opening the map, with the hall shut,
// says nothing, from the first run's opening story to the founding and after it.
TEST_F(SkillHall, ANewGamesOpeningAndTheWayToTheMapSayNothingOfAMainSkill) {
  Launch();
  Run(R"(
    wait 3
    tap btn_start
    wait 4
    shown ui_start
  )");
  EXPECT_FALSE(said.Has(Msg::ChooseSectMethodFirst));
  Run(R"(
    tap ui_start/window/btn_confirm
    type 青云门
    tap changename/btn_confirm
    tap tips/open/@0/img_back/btn_confirm
    shown world
    tap world/map/site1
    tap ui_choosescene/window/img_back/btn_confirm
    tap tips/open/@0/img_back/btn_confirm
    shown ui_selectskill
  )");
  EXPECT_FALSE(said.Has(Msg::ChooseSectMethodFirst));

  FoundWorld();
  // The same state that makes closing the hall complain, so the silence on the way to the map and
  // back has a meaning.
  Skill::StudyLevel[HomeSkill] = -1;
  Enter();
  Run("tap information/img_back/btn_world\nplay 1\ntap information/img_back/btn_school\nplay 1");
  EXPECT_FALSE(said.Has(Msg::ChooseSectMethodFirst));
}

TEST_F(SkillHall, OpenedByATipOverOtherWindowsItStillLeadsToThem) {
  LateGame();
  // Leaves the first elder's seat vacant, so that tapping it leads to the picker and not to a
  // person.
  NpcManager::ReleasePost(Skill::ElderId[0]);
  GameLogic::UpgradeSkill(HomeSkill);
  Enter();
  // Older tips are cleared, so that @0 below is the tip raised by the finished research.
  game->CloseTips();
  Scene::Get<NpcList>().OpenWindow_All();
  Scene::Get<NpcInfoMenu>().OpenWindow(Skill::HeadId);
  Scene::Get<UI_Record>().OpenWindow(RecordType::Forge);
  // Set after the upgrade began, so that it ends within the 1.1 seconds of the script.
  Skill::StudyAffairsLeftTime = 1;
  Run("wait 1.1\ntap tips/open/@0/img_back/btn_view");
  game->CloseTips();

  const std::pair<std::string, const char*> ways[] = {{"elder/scroll/grid/#0", "npclist"},
                                                      {"head/back_icon", "ui_npcinfomenu"},
                                                      {"record/btn_record", "ui_record"}};
  for (const auto& [control, window] : ways) {
    game->Tap("ui_skill/window/img_back/" + control);
    // Reaching the close button is the check itself: the window was already open beneath the hall
    // and has to come to the front. Closing it then clears the way for the next control.
    game->Tap(game->At(window).FindNearest("btn_close"));
  }
}

TEST_F(SkillHall, ThePointersLeadToAnUpgradeWhichThreeTapsCancel) {
  FoundWorld();
  EnterHall();
  // The second tap on the cancel button still leaves the research running, and only the third
  // shows that nothing is studied. Skill #7 is tapped but the choice stays open, so the script has
  // to close it.
  Run(R"(
    shown ui_skill/window/img_back/guide
    tap ui_skill/window/img_back/skill/skill_m/icon_back/icon
    expect ui_skillinfo/window/img_back/level 第4层 （共12层）
    shown ui_skillinfo/window/img_back/btn_upgrade/guide
    tap ui_skillinfo/window/img_back/btn_upgrade
    hidden ui_skillinfo
    expect ui_skill/window/img_back/skill/studying/state 正在研究：玄天仙法
    shown ui_skill/window/img_back/skill/btn_ad
    tap ui_skill/window/img_back/skill/btn_cancel
    tap ui_skill/window/img_back/skill/btn_cancel
    shown ui_skill/window/img_back/skill/studying
    tap ui_skill/window/img_back/skill/btn_cancel
    shown ui_skill/window/img_back/skill/tip_nostudy
    tap ui_skill/window/img_back/skill/skill_s/icons/2/icon
    tap ui_selectskill/window/scroll/grid/#7
    tap ui_selectskill/window/btn_close
    tap ui_skill/window/img_back/skill/skill_s/icons/1/icon
    tap ui_selectskill/window/scroll/grid/#5
    expect ui_skill/window/img_back/skill/skill_s/icons/0/level 0
  )");
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::OpenMainHall));
  // Skill 5 was chosen from slot 1 but landed in slot 0, the first free one, where it shows level
  // 0 while it is being researched.
  EXPECT_EQ(Skill::StudyAffairsId, 5);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(SkillHall, RenamesAndReplacesASkillAndHoldsALesson) {
  LateGame();
  EnterHall();
  // The braces must survive as typed in the name and also inside the longer text about the
  // replacement, where they could be mistaken for a placeholder. The lesson's state is still empty
  // after 2.75 seconds and filled in by 3.25.
  Run(R"(
    expect ui_skill/window/img_back/elder/speedup 研究速度+9%
    tap ui_skill/window/img_back/skill/skill_s/icons/0/icon
    tap ui_skillinfo/window/img_back/btn_changename
    type 问心{0}
    tap ui_skillinfo/window/changename/btn_confirm
    expect ui_skillinfo/window/img_back/name 问心{0}
    expect ui_skill/window/img_back/skill/skill_s/icons/0/name 问心{0}
    tap ui_skillinfo/window/img_back/btn_replace
    hidden ui_selectskill/window/scroll/grid/#5
    expect ui_selectskill/window/scroll/grid/#4/time/num 10:0
    tap ui_selectskill/window/scroll/grid/#4
    hidden ui_skillinfo
    contains ui_skill/window/img_back/skill/studying/state 正在替换：问心{0} →
    hidden ui_skill/window/img_back/skill/btn_ad
    shown ui_skill/window/img_back/btn_lesson/tip
    tap ui_skill/window/img_back/btn_lesson
    play 2.75
    expect ui_skill/window/img_back/btn_lesson/state
    play 0.5
    expect ui_skill/window/img_back/btn_lesson/state 授道中
    hidden ui_skill/window/img_back/btn_lesson/tip
  )");
  EXPECT_EQ(Skill::ReplaceToId, 4);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(SkillHall, AnOpenDetailFollowsTheResearchAndClosesWithItsSkill) {
  FoundWorld();
  Skill::StudyLevel[3] = 4;
  // The finished upgrade raises the level from 4 to 5, which is this skill's top.
  GameLogic::UpgradeSkill(3);
  Enter();
  Scene::Get<UI_SkillInfo>().OpenWindow2(3);
  Skill::StudyAffairsLeftTime = 1;
  Run(R"(
    play 1
    expect ui_skillinfo/window/img_back/level 第5层 （共5层）
    tap ui_skillinfo/window/img_back/btn_upgrade
  )");
  // An upgrade at the top level is refused with a message and starts no research.
  EXPECT_TRUE(said.Has(Msg::SkillAtTopLevel));
  EXPECT_EQ(Skill::StudyAffairsId, None);

  // Both windows stay open while the replacement ends: the detail of skill 3 closes with it, and
  // the list drops 4, now in use, and offers 3 again.
  GameLogic::ReplaceSkill(3, 4);
  Skill::ReplaceLeftTime = 1;
  Scene::Get<UI_SelectSkill>().OpenWindow(SkillType::Technique);
  Run(R"(
    play 1.25
    hidden ui_skillinfo
    hidden ui_selectskill/window/scroll/grid/#4
    shown ui_selectskill/window/scroll/grid/#3
  )");
}

TEST_F(SkillHall, APersonsSkillHasProgressInPlaceOfButtonsAndGoesWithThePerson) {
  FoundWorld();
  const int PId = AddDisciple();
  Enter();
  // The first index is the person's skill slot, the second the person. Level 0 with some progress
  // counts as still being comprehended.
  Npc::Skill[1][PId] = 3;
  Npc::SkillLevel[1][PId] = 0;
  Npc::SkillProgress[1][PId] = 7;
  // Names a slot and a person, where OpenWindow2 above took a skill of the sect.
  Scene::Get<UI_SkillInfo>().OpenWindow({1, PId});
  Run(R"(
    contains ui_skillinfo/window/img_back/info 正在领悟
    contains ui_skillinfo/window/img_back/exp 7 /
    hidden ui_skillinfo/window/img_back/btn_upgrade
    hidden ui_skillinfo/window/img_back/btn_changename
  )");
  // The detail belongs to the person, so it must not outlive them.
  NpcManager::NpcDie(PId);
  Run("hidden ui_skillinfo");
}

}  // namespace
