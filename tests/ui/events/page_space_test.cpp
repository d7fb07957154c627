/*
 * Follows the page space from the clicks that open it to its decay, and the pages themselves from
 * their discovery to the final ascension. Most of the tests go through the godbook window, where
 * mana clicks fill a count and a chosen disciple is needed before the space opens. Time is driven
 * by play and wait steps in the scripts, so the order of the script lines matters.
 */
#include "sim/god_book.h"
#include "sim/npc_progress.h"
#include "sim/sect_power.h"
#include "support/ascension.h"
#include "support/rivals.h"
#include "ui/events/epilogue_window.h"
#include "ui/events/events_test.h"

namespace {

using namespace GameData;

// Puts the space in its ready state before each test; the base constructor has founded the world
// by then.
class PageSpace : public EventsTest {
 protected:
  PageSpace() { Player::GodBookSpace_State = PageSpaceState::Ready; }
};

TEST_F(PageSpace, ManaWaitsForADiscipleWhoThenEntersAtOnce) {
  GivePages(2);
  Management::StudyFinishState[KnownPolicy::PageSpaceTaps] = 1;
  const int pupil = AddDisciple(1);
  Enter();
  Run(R"(
    tap mainUI/base/godbook
    expect ui_godbook/window/desc 当前效果：门派中修炼速度提升8%，进入残页空间修炼效果提升33%，功法研究速度提升15%
    hidden ui_godbook/window/studystate
    tap ui_godbook/window/btn_help
    tap ui_gamehelp/window/btn_close
    wait 0.3
    tap ui_godbook/window/btn_open
    expect ui_godbook/window/clickprogress 法力注入进度：3.6%
    press ui_godbook/window/btn_open
    wait 6.5
    release
    hidden messages/plain/@4
    tap ui_godbook/window/back_icon
  )");
  EXPECT_GT(said.Count(Text(Msg::ChooseSpaceDisciple)), 10);
  Pick(pupil);
  // The count is already full, so half a second of pressing opens the space once the pupil is
  // chosen. The button then disappears under the finger, and no complaint about injecting too
  // early may follow.
  Run(R"(
    press ui_godbook/window/btn_open
    wait 0.5
    release
    expect ui_godbook/window/state 空间已开启
    contains ui_godbook/window/studystate 正在修炼
    hidden ui_godbook/window/btn_open
    tap ui_godbook/window/back_icon
    hidden npclist
  )");
  EXPECT_EQ(Npc::State[pupil], NpcState_CloseStudy);
  EXPECT_TRUE(said.Has(Msg::CannotOpenSpaceNow));
  EXPECT_FALSE(said.Has(Msg::CannotInjectYet));

  // The space does not close with the death of its disciple: the study line goes within two
  // seconds, while the space runs on and turns chaotic later.
  NpcManager::NpcDie(pupil);
  Run(R"(
    play 2
    hidden ui_godbook/window/studystate
    play 105
    contains ui_godbook/window/state 空间混乱
    tap ui_godbook/window/btn_close
    hidden ui_godbook
  )");
}

TEST_F(PageSpace, APickWhoWasCalledAwayIsNotDraggedIn) {
  // One click short of opening, so the result of each call depends only on whether the chosen
  // disciple is free. The refused call must leave the way open for the next one.
  Player::GodBookSpace_ClickCount = 99;
  const int pick = Player::GodBookSpace_StudentId = AddDisciple(1);
  Npc::State[pick] = NpcState_Fight;
  EXPECT_FALSE(GameLogic::InjectMana());
  Npc::State[pick] = NpcState_Study;
  EXPECT_TRUE(GameLogic::InjectMana());
  EXPECT_EQ(Player::GodBookSpace_State, PageSpaceState::Open);
}

TEST_F(PageSpace, TheAscensionPlaysItsEpilogueAndTheGameGoesOn) {
  PrepareAscension(48);
  // The braces look like a format placeholder. They must come through the epilogue text as typed,
  // which fails if the name is ever used as part of a pattern.
  Player::Name = "青{0}门";
  Enter();
  ::Scene::Get<UI_Over>().OpenWindow(None);
  Run(R"(
    tap mainUI/base/godbook
    tap ui_godbook/window/btn_canwu
    contains ui_godbook/window/ui_canwu/img_back/tip 升仙残页：9/9   大乘弟子：48/49
    tap ui_godbook/window/ui_canwu/img_back/btn_feisheng
    hidden ui_over
    tap ui_godbook/window/ui_canwu/img_back/btn_close
    hidden ui_godbook/window/ui_canwu
  )");
  // This is the missing 49th disciple of the needed rank; with 48 the same button did nothing.
  AddDisciple(12);
  Run(R"(
    tap ui_godbook/window/btn_canwu
    tap ui_godbook/window/ui_canwu/img_back/btn_feisheng
    hidden ui_godbook
    expect ui_over/tip3 青{0}门掌门率领数十名大乘境界弟子一同迎上雷劫
    tap ui_over/btn_next
    play 30
    hidden ui_over/btn_continue
    play 12
    tap ui_over/btn_continue
    hidden ui_over
    hidden mainUI/base/godbook
  )");
  // The ending must survive a restart, which shows in the button for new games.
  Restart();
  Run("play 5\nshown mainUI/rightbtns/btn_newgames");
}

TEST_F(PageSpace, NoPageIsFoundWhileTheLastOnesStoryIsShown) {
  for (const int rival : Rivals) RaiseRival(rival, 5000);
  AddDisciple(1);
  Enter();
  // So late a year makes more than one page due at once. The second must wait until the first
  // story is confirmed, so its owner is still None while the first is on screen, and its own story
  // follows within two seconds.
  World::Time[0] = 500;
  Run("play 5\ncontains ui_godbookevent/img_back/desc 山崖下");
  EXPECT_EQ(World::GodBook_School[7], None);
  Run("tap ui_godbookevent/img_back/btn_confirm\nplay 2\ncontains ui_godbookevent/img_back/desc 吞于腹中");
}

}  // namespace
