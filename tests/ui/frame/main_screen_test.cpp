/*
 * Tests the main screen of the sect: the buttons and the windows they open, the header and side
 * panel, the marks and locks, the log, the naming window and the moving decorations. The tests
 * change the state or tap, let time pass, then read the nodes by path; where layout matters they
 * compare the geometry of the Qt items. Play and Wait are different steps here: the marks are
 * given played time, the decorations waited time, which goes on even with the world clock paused.
 */
#include <gmock/gmock.h>
#include <QQuickItem>

#include "core/clock.h"
#include "core/store.h"
#include "design/game_config.h"
#include "screen/screen_test.h"
#include "sim/currency.h"
#include "sim/dreamland.h"
#include "sim/record.h"
#include "sim/tournament.h"
#include "sim/world_clock.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/late_game.h"
#include "ui/common/window.h"

namespace {

using namespace GameData;

const std::string Bar = "mainUI/function/img_back/btns/";

// Founds nothing by itself. A test calls Found for a new sect, or LateGame and then Enter when it
// needs one with much already unlocked.
class SectView : public ScreenTest {
 protected:
  bool Blinks(const std::string& hall) {
    return game->At("mainUI/" + hall + "/img_txt/Text").Flag("shanshuo");
  }

  void Found() {
    FoundWorld();
    Enter();
  }
};

// The late world, the running tournament and the ready dreamland are there so that none of the
// buttons is locked or hidden.
TEST_F(SectView, EveryButtonOpensAWindowOfItsOwnThatClosesAgain) {
  LateGame();
  GameLogic::KnockoutStart();
  GameLogic::SchoolDreamlandReady();
  Enter();
  const std::pair<std::string, std::string> ways[] = {
      {"mainUI/btn_management", "ui_management"},
      {"mainUI/btn_skill", "ui_skill"},
      {"mainUI/btn_weaponmaker", "ui_weaponmaker"},
      {"mainUI/btn_herb", "ui_herb"},
      {"mainUI/btn_closestudy", "npclist"},
      {"mainUI/btn_schooldreamland", "ui_schooldreamland"},
      {"mainUI/btn_knockout", "ui_knockout"},
      {"mainUI/base/power", "ui_lookself"},
      {"mainUI/base/zhen", "ui_department"},
      {"mainUI/base/godbook", "ui_godbook"},
      {"mainUI/rightbtns/btn_award", "ui_award"},
      {"mainUI/rightbtns/btn_randomshop", "ui_randomshop"},
      {"mainUI/rightbtns/btn_chou", "ui_mystery"},
      {"mainUI/rightbtns/btn_rechargereward", "ui_rechargereward"},
      {Bar + "btn_head", "ui_headinfo"},
      {Bar + "btn_apprentice", "npclist"},
      {Bar + "btn_department", "ui_department"},
      {Bar + "btn_items", "ui_items"},
      {Bar + "btn_setting", "ui_setting"},
      {"information/img_back/money", "ui_pay"},
      {"information/img_back/gem", "ui_pay"},
      {"information/img_back/img_name", "changename"},
  };
  for (const auto& [button, window] : ways) {
    game->CloseTips();
    game->Tap(button);
    // Opening a window can bring tips of its own, so they are closed a second time before the
    // window is looked at and its button tapped.
    game->CloseTips();
    ASSERT_TRUE(game->At(window).IsShown()) << button;
    game->Tap(game->At(window).FindNearest("btn_close"));
  }
}

TEST_F(SectView, TheHeaderAndThePanelFollowTheWorld) {
  Found();
  // SetMoney takes a change, not a total, so the difference is passed to arrive at 123,456. In
  // units of ten thousand this is 12.3456, shown as 12.35万, while 99,999 gems are still written
  // out in full.
  SetMoney(123'456 - Player::Money);
  SetGem(99'999);
  Run("expect information/img_back/money/num 12.35万\nexpect information/img_back/gem/num 99999");

  World::Time = {7, 30};
  Schools::ZhenLife[PlayerSchool] = GameConfig::Zhen[0].Life / 2;
  // The array is marked broken at half its life, so the panel must take the state from its own
  // field and not work it out from the 50%.
  Schools::ZhenState[PlayerSchool] = ArrayState::Broken;
  Run(R"(
    wait 1
    expect information/img_back/time/year 第7年
    expect mainUI/base/zhen/life 50.00%
    expect mainUI/base/zhen/state 已损毁
    expect mainUI/base/state 一切如常
    expect mainUI/base/godbook/count 拥有1部\n领悟1部
  )");
  // Day 30 puts the bar at 0.5, since a year has 60 days.
  EXPECT_FLOAT_EQ(game->At("information/img_back/time/Slider").Number("value"), 0.5f);
  EXPECT_EQ(game->At("mainUI/base/power/num").Text(), std::to_string(Schools::Power[PlayerSchool]));

  // The first tick lays the array's foundation, so only a scene that has just started can be without one.
  Schools::ZhenLevel[PlayerSchool] = None;
  game->Pause();
  Launch();
  Run("wait 2.5\nexpect mainUI/base/zhen/life 未修建\nexpect mainUI/base/zhen/state");
}

TEST_F(SectView, ButtonsLocksAndDotsComeAndGoWithTheirCauses) {
  Found();
  // Returns an action instead of doing the research now, because the table is built before the
  // first check runs.
  const auto research = [](int policy) { return [policy] { Management::StudyFinishState[policy] = 1; }; };
  // Each row names what its cause brings up, what it takes away, or both. All causes act on the
  // same world in turn and are not undone, so the order matters: the money goes to zero before it
  // becomes plentiful, and the row that removes the godbook comes after the one that needs it.
  const struct {
    std::string appears;
    std::string goes;
    std::function<void()> cause;
  } changes[] = {
      {"", "mainUI/btn_weaponmaker/lock", research(GameDefine::PolicyId_UnlockWeaponMaker)},
      {"", "mainUI/school/map/yaotian", research(GameDefine::PolicyId_UnlockHerb)},
      {"", "mainUI/school/map/huanjing", research(GameDefine::PolicyId_UnlockSchooldreamland)},
      {"mainUI/rightbtns/btn_randomshop", "",
       [] {
         World::Time = {2, 60};
       }},
      {"mainUI/rightbtns/btn_award/time", "mainUI/rightbtns/btn_award/tip",
       [] { Player::ADAward_Time = Clock::UtcText(); }},
      {"mainUI/rightbtns/btn_chou", "",
       [] {
         World::Time = {4, 60};
       }},
      {"mainUI/rightbtns/btn_rechargereward/tip", "", [] { Store::SetYes("Mark_RechargeReward01", true); }},
      {"", "mainUI/btn_closestudy/tip", [] { Player::CloseStudy_CoolDownLeft = 100; }},
      {"", Bar + "btn_apprentice/tip", [] { Player::SelectStudentTime = 100; }},
      {"", "mainUI/base/zhen/tip", [] { Player::Money = 0; }},
      {Bar + "btn_department/tip", "", [] { Player::Money = 10'000'000; }},
      {"mainUI/base/godbook/tip", "", [] { Player::GodBookSpace_LeftTime = 1; }},
      {"mainUI/btn_knockout", "", GameLogic::KnockoutStart},
      {"information/img_back/btn_world/tip", "", GameLogic::WorldEventStart},
      {"mainUI/rightbtns/btn_newgames", "mainUI/base/godbook", [] { Player::AllDone = 1; }},
  };
  for (const auto& [appears, goes, cause] : changes) {
    const auto check = [&](bool caused) {
      EXPECT_TRUE(appears.empty() || game->At(appears).IsShown() == caused) << appears;
      EXPECT_TRUE(goes.empty() || game->At(goes).IsShown() != caused) << goes;
    };
    // Checking the opposite first shows that the change comes from this cause and not from an
    // earlier row.
    check(false);
    cause();
    // Long enough for marks that are brought up to date once a second.
    game->Play(1.25f);
    check(true);
  }
}

TEST_F(SectView, HallsBlinkWhileSomethingWaitsInThem) {
  LateGame();
  Enter();
  EXPECT_TRUE(Blinks("btn_skill"));
  EXPECT_FALSE(Blinks("btn_schooldreamland"));

  GameLogic::SchoolDreamlandReady();
  // No time passes between the event and this check, so the blinking must follow the event
  // directly and not wait for a later refresh.
  EXPECT_TRUE(Blinks("btn_schooldreamland"));
  GameLogic::SchoolDreamlandStart(std::array{AddDisciple(4), AddDisciple(4)});
  EXPECT_FALSE(Blinks("btn_schooldreamland"));
  game->Play(10);
  // With 10 seconds gone and 0:50 left the dreamland lasts a minute; the next 51 seconds therefore
  // carry it just past its end.
  Run("expect mainUI/tip_schooldreamland 后山幻境将于0:50后结束");
  game->Play(51);
  Run("hidden mainUI/tip_schooldreamland");
}

// Of 150 lines the last hundred are 51 to 150. They are read without any time passing, so the log
// may not fill up bit by bit.
TEST_F(SectView, TheLogShowsTheLastHundredLinesAtOnce) {
  Found();
  for (int line = 1; line <= 150; ++line) GameLogic::Record(RecordType::Forge, std::to_string(line));
  EXPECT_THAT(game->At("mainUI/record/Scroll View/Viewport/Content").Text(),
              AllOf(testing::StartsWith("【第1年】 51\n"), testing::EndsWith("\n【第1年】 150")));
}

TEST_F(SectView, TheLogShowsEachLineWholeOrNotAtAll) {
  Found();
  // Lines of one and of two rows, so that the panel's top falls through a line.
  for (int line = 1; line <= 12; ++line)
    GameLogic::Record(RecordType::Forge, std::string(line % 3 == 0 ? 40 : 8, 'x') + std::to_string(line));
  game->Draw();
  const QQuickItem* viewport = game->At("mainUI/record/Scroll View/Viewport").Item();
  // Viewport and lines are both mapped to scene coordinates, because their own rectangles start
  // from different origins.
  const QRectF inside = viewport->mapRectToScene(viewport->boundingRect());
  const QVariant content =
      game->At("mainUI/record/Scroll View/Viewport/Content").Item()->property("contentItem");
  int shown = 0;
  for (const QQuickItem* line : content.value<QQuickItem*>()->childItems()) {
    const QRectF place = line->mapRectToScene(line->boundingRect());
    // A line counts as absent if it is invisible, fully transparent or outside the viewport. Any
    // other line has to lie entirely inside.
    if (!line->isVisible() || line->opacity() == 0 || !place.intersects(inside)) continue;
    ++shown;
    EXPECT_TRUE(inside.contains(place)) << line->property("text").toString().toStdString();
  }
  // Keeps the loop from passing merely because every line was hidden.
  EXPECT_GE(shown, 3);
}

// The second tap falls into the cooldown and brings nothing, so there is one gain. After the
// research the button collects by itself, and the bar must stay away although collecting goes on.
TEST_F(SectView, CollectingWaitsForItsCooldownBarUntilItIsAutomatic) {
  Found();
  const Node button = game->At(Bar + "btn_getmoney");
  game->Tap(button);
  game->Tap(button);
  EXPECT_EQ(said.gains.size(), 1);
  EXPECT_TRUE(button["Slider"].IsShown());
  game->Wait(0.625f);
  EXPECT_FALSE(button["Slider"].IsShown());

  Management::StudyFinishState[KnownPolicy::AutoCollect] = 1;
  game->Wait(0.125f);
  EXPECT_TRUE(button["wa"].Flag("auto"));
  EXPECT_FALSE(button["Slider"].IsShown());
}

TEST_F(SectView, TheSectIsRenamedAsTypedOrByTheDice) {
  Found();
  // What is typed is a wide space, which is not empty but still counts as no name: the window
  // stays open.
  Run("tap information/img_back/img_name\ntype 　\ntap changename/btn_confirm\nshown changename");
  EXPECT_TRUE(said.Has(Msg::EnterAName));
  // The first ten characters are kept: 3 for the tag, 3 for the braces and 4 of the 6 that follow.
  // Tag and braces must appear as plain text in both the field and the header.
  Run(R"(
    type <b>{0}青云门派别院
    expect changename/InputField <b>{0}青云门派
    tap changename/btn_confirm
    hidden changename
    expect information/img_back/img_name/name <b>{0}青云门派
    tap information/img_back/img_name
    expect changename/InputField
    tap changename/btn_random
    tap changename/btn_confirm
  )");
  EXPECT_THAT(GameDefine::RandomSchoolNames, testing::Contains(Player::Name));
  EXPECT_TRUE(said.Has(Msg::NameChanged));
}

TEST_F(SectView, ANameHoldsOnlyWhatTheGamesFontsDraw) {
  Found();
  Run("tap information/img_back/img_name\ntype 青云☃é가\nexpect changename/InputField 青云☃é가");
  // Rules out that the unusual but drawable characters set off the notice, so the one expected
  // further down can only come from the second input.
  EXPECT_FALSE(said.Has(Notice::CharacterNotDrawn));
  // An emoji, a joined one and a character of a rare plane would each be an empty box.
  Run(R"(
    type 😀🐉👨‍👩‍👧𠀀门
    expect changename/InputField 青云☃é가门
    tap changename/btn_confirm
    expect information/img_back/img_name/name 青云☃é가门
  )");
  EXPECT_TRUE(said.Has(Notice::CharacterNotDrawn));
}

// Each case starts in an empty naming window and drives it as a person with an input method does.
TEST_F(SectView, ANameIsCorrectedAsAPersonSeesItWithTheCaretWhereTheyTyped) {
  Found();
  const std::string NotDrawn = Text(Notice::CharacterNotDrawn);
  const std::string Full = Text(Notice::NameFull);
  const std::string Ten = "一二三四五六七八九十";
  std::string marked;  // ten letters of two code points each
  for (int letter = 0; letter < 10; ++letter) marked += "e\u0301";
  // Each row gives the steps, the name they must leave in the field, and the one line the player
  // must be told, if any.
  const struct {
    std::string script;
    std::string name;
    std::string told;
  } cases[] = {
      {"type 云🏃‍♀️宗", "云宗", NotDrawn},  // a joined sequence goes whole, not its sign alone
      {"type ☝🏽", "", NotDrawn},                  // a hand and its skin
      {"type #️⃣1", "1", NotDrawn},                // a keycap
      {"type " + marked, marked, ""},
      {"type " + Ten + "\npreedit bai\ntype 百", Ten, Full},
      {"type " + Ten + "\nkey Home\ntype 零\nkey Delete\ntype 零", "零二三四五六七八九十", Full},
      {"type ABCD\nkey Left\nkey Left\ntype X😀\ntype Y", "ABXYCD", NotDrawn},
      {"type 云ABC宗\nkey Left\ntype 一二三四五六七八", "云ABC一二三四五宗", Text(Notice::NameCut, 3)},
      {"preedit qing\ntype 青\npreedit yun\ntype 云", "青云", ""},
      {"type ABC\nkey Ctrl+A\ntype 青", "青", ""},
  };
  for (const auto& [script, name, told] : cases) {
    SCOPED_TRACE(script);
    // The lines are compared as a whole, so nothing from the previous case may remain.
    said.Clear();
    Run("tap information/img_back/img_name\n" + script);
    EXPECT_EQ(game->At("changename/InputField").Text(), name);
    EXPECT_EQ(said.lines, told.empty() ? std::vector<std::string>{} : std::vector{told});
    Run("tap changename/btn_close");
  }
}

TEST_F(SectView, TheLinesOfARefusedNameLeaveTheNamingWindowsTitleInSight) {
  Found();
  // Brings three different notices: a character that cannot be drawn, a text cut by one, and a
  // full name.
  Run("tap information/img_back/img_name\ntype 😀\ntype 一二三四五六七八九十百\ntype 千");
  game->Draw();
  const QQuickItem* title = game->At("changename/btn_close").Item();
  const qreal top = title->mapToScene({}).y();
  int lines = 0;
  for (const Node& line : game->At("messages/plain").Children()) {
    if (!line.IsShown()) continue;
    ++lines;
    // Scene coordinates grow downwards, so a line is clear of the window's top when its bottom is
    // not below it.
    EXPECT_LE(line.Item()->mapRectToScene(line.Item()->boundingRect()).bottom(), top) << line.Text();
  }
  EXPECT_EQ(lines, 3);
}

TEST_F(SectView, AQuickTapDimsAHallAndLeavesNoSparksBehind) {
  Found();
  const Node forge = game->At("mainUI/school/map/forge");
  // Counted before the tap, because the sparks are added as one more child of the UI root and must
  // be gone again at the end.
  const auto objects = GameUI().Children().size();
  game->Tap("mainUI/btn_weaponmaker");
  EXPECT_EQ(GameUI().Children().size(), objects + 1);
  EXPECT_EQ(forge.Number("opacity"), 1);
  // The dimming is gradual: full opacity right after the tap, half after 0.1 seconds, and full
  // again half a second later.
  game->Wait(0.1f);
  EXPECT_EQ(forge.Number("opacity"), 0.5f);
  game->Wait(0.5f);
  EXPECT_EQ(forge.Number("opacity"), 1);
  EXPECT_EQ(GameUI().Children().size(), objects);
}

TEST_F(SectView, TheDecorationsSetOutEverySevenSecondsEvenWhileTheClockStands) {
  Found();
  GameLogic::WorldTimePause();
  const Node boat = game->At("mainUI/school/plane3");
  game->Wait(5.5f);
  EXPECT_EQ(boat.Number("opacity"), 0);
  game->Wait(0.5f);
  // The boat starts somewhere between 5.5 and 6 seconds, so the exact picture at this moment is
  // open and three neighbouring ones are accepted.
  EXPECT_THAT(boat.Number("plane"), testing::AnyOf(7, 8, 9));
  game->Wait(2);
  EXPECT_EQ(boat.Number("plane"), 0);
  EXPECT_EQ(boat.Number("opacity"), 1);
}

// The veil of a window or a tip dims the sect view, which would otherwise be drawn again beneath it in every
// beat. Once the veil goes, everything moves on from where it stood, with no jump.
TEST_F(SectView, WhatMovesOnTheSectViewStandsUnderAVeilAndGoesOnWhereItStood) {
  LateGame();
  Enter();
  // A tip left open would already hold everything still, and the boat would never set out.
  game->CloseTips();
  const Node boat = game->At("mainUI/school/plane3");
  const Node pick = game->At(Bar + "btn_getmoney/wa");
  Management::StudyFinishState[KnownPolicy::AutoCollect] = 1;
  game->Wait(6.5f);
  // Both must really be moving before the window opens, or the comparisons for standing still
  // would pass without meaning.
  ASSERT_GT(boat.Number("opacity"), 0);
  ASSERT_TRUE(pick.Flag("auto"));

  game->Tap("mainUI/btn_management");
  const float x = boat.Number("x");
  const float swing = pick.Number("scale");
  game->Wait(2);
  EXPECT_EQ(boat.Number("x"), x);
  EXPECT_EQ(pick.Number("scale"), swing);

  game->Tap(game->At("ui_management").FindNearest("btn_close"));
  game->Wait(0.25f);
  EXPECT_NE(boat.Number("x"), x);
  // The boat has moved on, but only by what a quarter of a second allows. Had its motion run on
  // unseen for the two seconds under the veil, it would turn up much farther away.
  EXPECT_LT(std::abs(boat.Number("x") - x), 40);
  EXPECT_NE(pick.Number("scale"), swing);
}

}  // namespace
