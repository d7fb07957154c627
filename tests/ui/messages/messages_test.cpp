/*
 * Checks what the game tells the player: passing lines, tips with buttons, gains, rewards, sounds
 * and the record window. Two plain tests cover the timing of a queue and the points where a line
 * may break; the others run in a scene whose clock stands still. There a message is raised by a
 * call, time is waited out, and the texts in sight are gathered by Shown and Lines into one string
 * to compare. LinesOf repeats the layout of a label to find where its text breaks.
 */
#include <gmock/gmock.h>
#include <QQuickItem>
#include <QTextLayout>

#include "core/scheduler.h"
#include "design/game_define.h"
#include "engine/audio.h"
#include "screen/screen_test.h"
#include "sim/currency.h"
#include "sim/items.h"
#include "sim/record.h"
#include "sim/world_clock.h"
#include "state/player.h"
#include "ui/common/record_lines.h"
#include "ui/common/sound.h"
#include "ui/messages/record_window.h"
#include "ui/messages/tips.h"
#include "ui/messages/turn_queue.h"

namespace {

using testing::ElementsAre;

// The joins fall at 0, 2, 7 and 14 seconds. At 2 the first turn of 4 has 2 left, so the second
// waits 2 and runs from 4 to 8. At 7 it has 1 left, but its wait of 2 still counts, which makes 3.
// The third runs from 10 to 14, and whoever joins at 14 waits for nobody.
TEST(TurnQueue, ANewcomerWaitsForWhatTheEarlierOnesHaveLeft) {
  TurnQueue queue(4, 3);
  EXPECT_EQ(queue.Join(), 0);
  Scheduler::Advance(2);
  EXPECT_EQ(queue.Join(), 2);
  Scheduler::Advance(5);
  EXPECT_EQ(queue.Join(), 3) << "the second one has a second left, but goes on counting its wait";
  Scheduler::Advance(7);
  EXPECT_EQ(queue.Join(), 0);
}

// The held text contains U+2060, the word joiner, which has no width and forbids a line break at
// its place. It ties the closing number or character to the ideograph before it, so that it can't
// stand alone on the last line. Text with no such ideograph, like "12" or an empty line, comes
// back unchanged.
TEST(RecordLines, HoldTheLastWordOfALineToTheIdeographBeforeIt) {
  const struct {
    const char* line;
    const char* held;
  } cases[] = {
      {"修为提升了7062(29.2%)", "修为提升了\u20607062(29.2%)"},
      {"获得1个玄灵石。", "获得1个玄灵\u2060石。"},
      {"两派关系更紧密了", "两派关系更紧密\u2060了"},
      {"共得宝物3。", "共得宝物\u20603。"},
      {"【第1年】 240", "【第1年】 240"},    // a space may break there anyway
      {"实力如下：9000", "实力如下：9000"},  // never a colon at the start of a line
      {"名为Quinmora", "名为Quinmora"},      // a word of letters keeps to itself
      {"提升到了炼气\n提升了5\n", "提升到了炼\u2060气\n提升了\u20605\n"},  // each line of the log
      {"12", "12"},
      {"", ""},
  };
  for (const auto [line, held] : cases) EXPECT_EQ(HoldLineEnds(line), held) << line;
}

// The clock stands, so the world itself says nothing.
class Messages : public ScreenTest {
 protected:
  Messages() {
    FoundWorld();
    Enter();
    // Tests that watch the clock itself have to start it again with WorldTimeContinue.
    GameLogic::WorldTimePause();
  }

  // The texts in sight under a parent, joined.
  std::string Shown(std::string_view parent, std::string_view label) {
    std::string texts;
    for (const Node& child : game->At(parent).Children()) {
      if (child.IsShown()) texts += (texts.empty() ? "" : " ") + child[label].Text();
    }
    return texts;
  }

  // Each band ends in a bar even when it is empty, so a line that lands in the wrong band changes
  // the string. With nothing in sight the result is "||||".
  std::string Lines() {
    std::string lines;
    for (const std::string band : {"plain", "battle", "queued", "queued_tip"}) {
      lines += Shown("messages/" + band, "msg") + '|';
    }
    return lines;
  }
};

TEST_F(Messages, EachKindOfLineKeepsItsOwnTimeAndQueue) {
  GameTip::SystemMsg("plain");
  GameTip::SystemMsg_Big("big");
  GameTip::SystemMsg_Battle("battle");
  for (const char* line : {"a", "b", "c"}) GameTip::SystemMsg_Special(line);
  for (const char* line : {"x", "y"}) GameTip::SystemMsg_Special2(line);

  // Times are counted from the calls above. Ordinary and big lines share the first band and last
  // about 3 seconds, battle lines about 1. The queued band lets a line enter before the last one
  // has gone, hence "a b" at 3.25, while the tips in the fourth band follow one another singly.
  const std::pair<float, const char*> timeline[] = {
      {0, "plain big|battle|a|x|"},
      {1, "plain big|battle|a|x|"},
      {1.25f, "plain big||a|x|"},
      {2.75f, "plain big||a|x|"},
      {3.25f, "||a b|y|"},
      {4.25f, "||b|y|"},
      {6.25f, "||b c||"},
      {9.75f, "||c||"},
      {10.25f, "||||"},
  };
  float now = 0;
  for (const auto& [time, lines] : timeline) {
    // exchange hands back the previous time while storing the new one, so the wait is the
    // difference: from 1 to 1.25 it is 0.25.
    game->Wait(time - std::exchange(now, time));
    EXPECT_EQ(Lines(), lines) << time;
  }
}

TEST_F(Messages, TipsStackAndOnlyTheLastOneClosedLetsTheClockRun) {
  // The fixture has stopped the clock. Without this call the last check could not show that
  // closing the tips lets it run.
  GameLogic::WorldTimeContinue();
  GameTip::SystemTip("first");
  GameTip::SystemTip_Normal("second");
  // The newest tip lies on top and takes the taps; neither the tip below it nor the main screen
  // may react.
  EXPECT_FALSE(game->CanTap(game->At("tips/open/@0/img_back/btn_confirm")));
  EXPECT_FALSE(game->CanTap(game->At("mainUI/function/img_back/btns/btn_getmoney")));

  Run("expect tips/open/@1/img_back/img_txtback/txt_tip second\ntap tips/open/@1/img_back/btn_confirm");
  // One tip is still open, so the backdrop stays and the clock goes on standing.
  Run("shown tips/back");
  EXPECT_FALSE(GameLogic::TimeGo);
  Run("expect tips/open/@0/img_back/btn_confirm/Text 知道了\ntap tips/open/@0/img_back/btn_confirm");
  Run("hidden tips/back");
  EXPECT_TRUE(GameLogic::TimeGo);
}

TEST_F(Messages, ATipsButtonsAnswerItsAskerAndCloseIt) {
  std::vector<TipKind> confirmed;
  std::vector<TipWindow> viewed;
  const Listener listener;
  Signals::TipConfirmed.Connect(listener, [&](TipKind kind) { confirmed.push_back(kind); });
  Signals::TipViewChosen.Connect(listener, [&](TipWindow window) { viewed.push_back(window); });

  // Four answers give two signals. Cancelling sends none, and neither does confirming a tip that
  // offers a window. The Destroy tip reports its kind, and the view button reports its window and
  // opens it. Every tip is found at @0, since the one before it has closed.
  GameTip::SystemTip_Fire("no");
  game->Tap("tips/open/@0/img_back/btn_cancel");
  GameTip::SystemTip_Destroy("yes");
  game->Tap("tips/open/@0/img_back/btn_confirm");
  GameTip::SystemTip_OpenWindow("later", TipWindow::Skill);
  game->Tap("tips/open/@0/img_back/btn_confirm");
  GameTip::SystemTip_OpenWindow("now", TipWindow::Management);
  Run(R"(
    expect tips/open/@0/img_back/btn_view/Text 查看策略
    tap tips/open/@0/img_back/btn_view
    hidden tips/open/@0
    shown ui_management
  )");
  EXPECT_THAT(confirmed, ElementsAre(TipKind::Destroy));
  EXPECT_THAT(viewed, ElementsAre(TipWindow::Management));
}

// A closed dialog is kept for the next of its form, which must not show anything of the one before.
TEST_F(Messages, AKeptTipComesBackWithOnlyItsNewWordsFromTheTop) {
  std::string longWords;
  for (int line = 0; line < 40; ++line) longWords += "一条很长的消息，写满了整整一行字。\n";
  GameTip::SystemTip(longWords);
  const Node words = game->At("tips/open/@0/img_back/img_txtback");
  // The text must be long enough to scroll, or the offset set next would prove nothing.
  ASSERT_TRUE(words.Flag("interactive"));
  words.SetNumber("contentY", 400);
  game->Tap("tips/open/@0/img_back/btn_confirm");

  // This text is just as long, so an offset of 400 would still be possible in it. A 0 can
  // therefore only come from a reset.
  GameTip::SystemTip("又一条" + longWords);
  GameTip::SystemTip_Normal("short");
  EXPECT_EQ(game->At("tips/open/@0/img_back/img_txtback").Number("contentY"), 0);
  Run("expect tips/open/@1/img_back/img_txtback/txt_tip short");
  EXPECT_FALSE(game->At("tips/open/@1/img_back/img_txtback").Flag("interactive"));
}

TEST_F(Messages, TheChimeAndTheRewardsSoundObeyTheSwitch) {
  std::vector<std::string> sounds;
  const Listener listener;
  Signals::SoundPlayed.Connect(listener, [&](std::string_view sound) { sounds.emplace_back(sound); });
  for (const bool on : {true, false}) {
    Settings::SoundOn(on);
    GameTip::SystemTip("silent");
    GameTip::SystemTip_Sound("chime");
    ItemManager::GetReward({{0, 1}});
  }
  // The two passes together play two sounds, both while the switch is on. The plain tip is silent
  // in either case.
  EXPECT_THAT(sounds, ElementsAre(Sound::Tip, Sound::Reward));
}

// The loss of 5 shows nothing and takes no place in the row. The three gains start at 0, 0.5 and 1
// second, so at 0.75 the second is visible and the third still transparent. They go in the same
// order, checked at 2.25, 2.75 and 3.25 seconds.
TEST_F(Messages, GainsOfOneFramePlayHalfASecondApart) {
  GameData::SetMoney(123'456);
  GameData::SetMoney(-5);
  GameData::SetGem(2);
  GameData::SetMoney(3);
  game->Wait(0.75f);
  EXPECT_EQ(Shown("gains/live", "back/num"), "123456 2 3");
  EXPECT_GT(game->At("gains/live/@1").Number("opacity"), 0);
  EXPECT_EQ(game->At("gains/live/@2").Number("opacity"), 0);
  game->Wait(1.5f);
  EXPECT_EQ(Shown("gains/live", "back/num"), "2 3");
  game->Wait(0.5f);
  EXPECT_EQ(Shown("gains/live", "back/num"), "3");
  game->Wait(0.5f);
  EXPECT_EQ(Shown("gains/live", "back/num"), "");
}

TEST_F(Messages, ARewardMergesEqualIdsAndReplacesTheOneBefore) {
  constexpr std::string_view Grid = "ui_reward/window/img_back/grid";
  ItemManager::GetReward({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  // Equal ids are added up at the place of the first: 1 + 2 gives 3 and 100 + 50 gives 150. The
  // earlier reward had four entries, so a leftover fourth would show in the string.
  ItemManager::GetReward(
      {{5, 1}, {RewardId::Money, 100}, {5, 2}, {RewardId::Gem, 10}, {RewardId::Money, 50}});
  EXPECT_EQ(Shown(Grid, "count"), "3 150 10");
  EXPECT_EQ(game->At(Grid)["5"].Tag().ID, 5);
  Run("expect ui_reward/window/img_back/grid/#-2/name");
}

// The lines into which a label breaks its text, laid out as the label lays them out.
std::vector<std::string> LinesOf(const Node& label) {
  const QQuickItem* item = label.Item();
  const QString text = item->property("text").toString();
  QTextLayout layout(text, item->property("font").value<QFont>());
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrapping);
  std::vector<std::string> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width has to be set before the line's length is read, because it decides how much text
    // the line takes.
    line.setLineWidth(item->width());
    lines.push_back(text.mid(line.textStart(), line.textLength()).toStdString());
  }
  layout.endLayout();
  // Compares the result with the label's own line count, so a layout that drifts away from the
  // real one fails here.
  EXPECT_EQ(std::ssize(lines), item->property("lineCount").toInt());
  return lines;
}

TEST_F(Messages, ALongRecordLineTakesTheWordBeforeItsNumberOntoTheNextLine) {
  GameLogic::Record(RecordType::MainHall, "诸葛子星下山游历归来，经过许多年修为提升了7062(29.2%)");
  Scene::Get<UI_Record>().OpenWindow(RecordType::MainHall);
  Run("draw");
  const std::vector<std::string> lines = LinesOf(game->At("ui_record/img_back/scroll/grid/#0/record"));
  ASSERT_EQ(lines.size(), 2);
  // Without the joiner the number alone would move down. It takes the character before it along,
  // so the second line begins with an ideograph.
  EXPECT_EQ(lines[1], "了\u20607062(29.2%)");
}

TEST_F(Messages, TheRecordWindowShowsOnlyWholeLinesDownToTheLast) {
  for (int line = 1; line <= 60; ++line) {
    // Every third record is the long text that needs two lines, so the rows differ in height and
    // whole rows can't come from a fixed row height.
    GameLogic::Record(RecordType::MainHall, line % 3
                                                ? "诸葛子星下山游历归来，修为提升了7062(2.4%)"
                                                : "诸葛子星下山游历归来，经过许多年修为提升了7062(29.2%)");
  }
  Scene::Get<UI_Record>().OpenWindow(RecordType::MainHall);
  Run("draw");
  const Node list = game->At("ui_record/img_back/scroll");
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  game->Drag(list, 0, -300, 0.5f);
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  ScrollToEnd(list);
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  Run("shown ui_record/img_back/scroll/grid/#59");
}

// Even numbers go to the main hall, which makes 120 records there. The newest hundred run from 240
// down to 240 - 2 * 99 = 42. The record written after the opening must not push in at the top.
TEST_F(Messages, TheRecordWindowListsTheNewestHundredOfOneKindAsTheyStoodAtItsOpening) {
  for (int line = 1; line <= 240; ++line) {
    GameLogic::Record(line % 2 ? RecordType::Forge : RecordType::MainHall, std::to_string(line));
  }
  Scene::Get<UI_Record>().OpenWindow(RecordType::MainHall);
  GameLogic::Record(RecordType::MainHall, "late");
  Run(R"(
    expect ui_record/img_back/scroll/grid/#0/record 【第1年】 240
    expect ui_record/img_back/scroll/grid/#99/record 【第1年】 42
    hidden ui_record/img_back/scroll/grid/@100
  )");
  // The same window is opened again for a kind without records, so none of the hundred rows from
  // before may remain.
  Scene::Get<UI_Record>().OpenWindow(RecordType::HerbField);
  Run("hidden ui_record/img_back/scroll/grid/@0\ntap ui_record/img_back/btn_close\nhidden ui_record");
}

}  // namespace
