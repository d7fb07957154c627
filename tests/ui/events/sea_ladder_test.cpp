/*
 * Tests the ladder of opponents in the sea, which must be beaten one after another. One test takes
 * a disciple through the whole round: sent there by the picker, winning a step and called home.
 * The other checks the layout of the list for two screen heights and two languages. Both begin
 * with the first six steps beaten, which makes step 6 the current one, counting from zero.
 */
#include "sim/walking.h"
#include "support/rivals.h"
#include "ui/events/events_test.h"
#include "ui/events/sea_ladder_window.h"

namespace {

using namespace GameData;

using SeaLadder = EventsTest;

TEST_F(SeaLadder, ADiscipleIsSentWinsAStepAndIsCalledHome) {
  // The high values make sure that the fight is won, so the test does not hang on chance.
  const int hero = MakeFighter(AddDisciple(4), 9'000'000, 9'000'000);
  std::fill_n(Player::killKunState.begin(), 6, 1);
  Enter();
  ::Scene::Get<UI_Kun>().OpenWindow();
  // Only the step whose turn it is stands out.
  const auto current = [this] {
    // Collects all the marked steps instead of looking at one, so a second marked row would fail
    // the comparison too.
    std::vector<int> steps;
    for (const Node& row : game->At("ui_kun/window/img_back/list/scroll/grid").Children()) {
      if (row.IsShown() && row.Flag("current")) steps.push_back(row.Tag().ID);
    }
    return steps;
  };
  EXPECT_EQ(current(), std::vector{6});
  Run(R"(
    expect ui_kun/window/img_back/list/scroll/grid/#0/power/num 6246
    shown ui_kun/window/img_back/list/scroll/grid/#7/lock
    tap ui_kun/window/img_back/list/scroll/grid/#7/btn_attack
    tap ui_kun/window/img_back/list/scroll/grid/#5/btn_attack
    tap ui_kun/window/img_back/list/scroll/grid/#6/btn_attack
    tap ui_kun/window/img_back/list/scroll/grid/#6/reward/items/@0
    tap ui_iteminfo/window/btn_close
    tap ui_kun/window/img_back/btn_call
  )");
  // One refusal for each attack tapped above: step 7 comes too early, step 5 is already beaten,
  // and step 6 is the right one but nobody is there to fight it.
  for (const Msg refusal : {Msg::BeatPreviousKunFirst, Msg::KunAlreadyBeaten, Msg::KunNeedsDisciples}) {
    EXPECT_TRUE(said.Has(refusal));
  }
  Pick(hero);
  EXPECT_EQ(Npc::TargetSceneId[hero], GameDefine::KunSceneId);
  // Completes the journey at once, where it would otherwise take walking time. Only after this
  // does the window count one disciple present.
  GameLogic::UpdateSceneNpcList(hero);
  Run(R"(
    tap npclist/btn_close
    play 1.5
    expect ui_kun/window/img_back/present/num 1
    tap ui_kun/window/img_back/list/scroll/grid/#6/btn_attack
    play 9
    shown ui_kun/window/img_back/list/scroll/grid/#6/done
    hidden ui_kun/window/img_back/list/scroll/grid/#6/reward
    hidden ui_kun/window/img_back/list/scroll/grid/#7/lock
  )");
  EXPECT_EQ(current(), std::vector{7});
  Run("tap ui_kun/window/img_back/btn_view");
  // The same tap that sent the disciple out now sends them home, because the list was opened
  // through btn_view this time.
  Pick(hero);
  EXPECT_EQ(Npc::TargetSceneId[hero], HomeScene);
}

TEST_F(SeaLadder, ShowsOnlyWholeStepsDownToTheLastAtEitherHeightInEitherScript) {
  std::fill_n(Player::killKunState.begin(), 6, 1);
  for (const auto& [screen, language] : {std::pair{1280, 0}, {1600, 1}}) {
    SCOPED_TRACE(screen);
    height = screen;
    Enter(language);
    ::Scene::Get<UI_Kun>().OpenWindow();
    Run("draw");
    const Node list = game->At("ui_kun/window/img_back/list/scroll");
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    ScrollToEnd(list);
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    // Without this the second pass could find the message left by the first and pass without its
    // own tap having landed.
    said.Clear();
    // The refusal proves that the button of this far step receives the tap after scrolling; with
    // only six steps beaten it cannot start a fight.
    Run("tap ui_kun/window/img_back/list/scroll/grid/#23/btn_attack");
    EXPECT_TRUE(said.Has(Msg::BeatPreviousKunFirst));
  }
}

}  // namespace
