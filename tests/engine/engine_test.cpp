/*
 * Runs a whole game through Driver and checks scenes, windows made on need, row lists, input,
 * animation and saving from the outside. Each test builds a new game of two scenes in a temporary
 * folder. Time passes through calls on the driver, with the player's steps given to Run as lines
 * of text or to Tap. A path or property that is missing does not throw where it is used: the next
 * Frame throws the report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/scheduler.h"
#include "core/store.h"
#include "driver/driver.h"
#include "engine/device.h"
#include "engine/qt/lazy.h"
#include "engine/stage.h"
#include "support/disk_limit.h"
#include "support/temp_dir.h"
#include "ui/common/row_list.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

// The scene makes its Probe itself, so a test has no handle on it and reads this log instead. It
// outlives each test, so a test that compares it clears it first.
std::string calls;

struct Probe : Component {
  ~Probe() override { calls += "end "; }
  void Start() override { calls += "start "; }
  void Update(float) override { calls += "frame "; }
  void LateUpdate() override { calls += "late "; }
  void OnApplicationPause() override { calls += "pause "; }
};

class Engine : public ::testing::Test {
 protected:
  static SceneRecipe Workbench(std::string name) {
    // Both scenes share one layout and differ by name alone, so a path found in the first exists
    // in the second too.
    return {std::move(name), QUINMORA_TESTS "/engine/Workbench.qml", {}, Scene::Add<Probe>};
  }

  // Matches a part of the message, so the matched error may hold other reports as well.
  auto Fails(const std::string& words) { return ThrowsMessage<DriverError>(HasSubstr(words)); }

  // Declared before the game, which takes its path: the folder is made first and removed only
  // after the game is gone.
  TempDir folder;
  Driver game{{.DataFolder = folder.Path(), .Scenes = {Workbench("first"), Workbench("second")}}};
};

TEST_F(Engine, ASceneChangesAtTheEndOfTheFrameAndTakesItsObjectsAndCallsAlong) {
  const Node box = Scene::Find("panel/box");
  Scheduler::After(1, [] { calls += "delayed "; });
  // Drops the "start " of the first scene, logged while the fixture was built.
  calls.clear();
  Scene::Load("second");
  EXPECT_EQ(Scene::Name(), "first");
  game.Frame(0.1f);
  // Five seconds are well past the one second of the delayed call, so its absence from the log
  // shows that it went with its scene.
  game.Frame(5);
  game.Pause();
  EXPECT_EQ(calls, "frame late end start frame late pause ");
  EXPECT_EQ(Scene::Name(), "second");
  EXPECT_FALSE(box);
}

TEST_F(Engine, WhatAnObjectLacksIsReportedWithItsPath) {
  EXPECT_FALSE(Scene::TryFind("panel/nothing"));
  EXPECT_NO_THROW(game.Frame(0));
  Scene::Find("panel")["scroll/nothing"].Show();
  EXPECT_THAT([&] { game.Frame(0); }, Fails("\"panel\" has no child \"scroll/nothing\""));
  Scene::Find("panel/box").SetText("words");
  EXPECT_THAT([&] { game.Frame(0); }, Fails("\"panel/box\" has no property \"text\""));
}

// Asks for no name, so the Lazy behind "later" must be the one that findChild comes to first, and
// the stage must hold one.
bool LaterIsMade() { return Stage::Current().Root().Item()->findChild<Lazy*>()->Made() != nullptr; }

TEST_F(Engine, AWindowMadeOnNeedTakesWhatWasBoundAndWrittenBeforeInItsOrder) {
  const Node window = Scene::Find("later");
  int taps = 0;
  window["go"].OnClick([&] { ++taps; });
  window["words"].SetText("second");
  // Two writes to one property before the window exists: "third" must win once they are applied,
  // which holds only if their order is kept.
  window["words"].SetText("third");
  window["words"].Hide();
  window.Hide();
  EXPECT_FALSE(window.IsShown());
  EXPECT_EQ(window.Name(), "later");
  EXPECT_FALSE(LaterIsMade());

  window.Show();
  // No frame has run since Show, so the window is made within that call.
  EXPECT_TRUE(LaterIsMade());
  EXPECT_EQ(Scene::Find("later/words").Text(), "third");
  EXPECT_FALSE(window["words"].IsShown());
  game.Tap(window["go"]);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Scene::Find("later/go").Path(), "later/go");
}

TEST_F(Engine, AWindowMadeOnNeedIsLookedIntoAndComparedUnmadeAndReportsAMissingPathOnceMade) {
  const Node go = Scene::Find("later/go");
  // Three ways to a missing child: the index operator and a use of the node are reported once the
  // window is made, while a path given to TryFind stays silent.
  const Node absent = Scene::TryFind("later")["nothing"];
  const Node silent = Scene::TryFind("later/none");
  Scene::Find("later")["missing"].OnClick([] {});
  EXPECT_TRUE(go == Scene::TryFind("later")["go"]);
  EXPECT_FALSE(go == Scene::Find("later/words"));
  EXPECT_FALSE(go == Scene::Find("panel/box"));
  EXPECT_TRUE(go.Parent() == Scene::Find("later"));
  EXPECT_EQ(go.Path(), "later/go");
  EXPECT_TRUE(Scene::Find("later").FindNearest("go") && Scene::Find("later").Children().empty());
  // A search from the root finds the unmade window but does not look into it, whereas one that
  // starts at the window itself does.
  EXPECT_TRUE(Stage::Current().Root().FindNearest("later") && !Stage::Current().Root().FindNearest("go"));
  // While the window is unmade nobody can tell that a child is missing, so both nodes count as
  // present; after MakeWindow both turn false.
  EXPECT_TRUE(absent && silent && !go.IsShown());
  go.Hide();
  Scene::Find("later").Hide();
  EXPECT_NO_THROW(game.Frame(0));
  EXPECT_FALSE(LaterIsMade());

  go.MakeWindow();
  EXPECT_TRUE(LaterIsMade());
  EXPECT_TRUE(go == Scene::Find("later/go"));
  EXPECT_FALSE(absent || silent);
  EXPECT_THAT([&] { game.Frame(0); },
              ThrowsMessage<DriverError>(AllOf(HasSubstr("\"later\" has no child \"missing\""),
                                               HasSubstr("\"later\" has no child \"nothing\""),
                                               Not(HasSubstr("none")))));
}

TEST_F(Engine, WindowsMarkedAheadAreMadeOneAFrameAfterTheScenesFirstAndNoneThatIsNot) {
  const auto made = [] {
    std::string names;
    // Names come in the order of the tree, not of the making, so the check between the frames is
    // what shows which window came first.
    for (const Lazy* window : Stage::Current().Root().Item()->findChildren<Lazy*>()) {
      names += window->Made() ? window->Made()->objectName().toStdString() + " " : "";
    }
    return names;
  };
  Scene::Load("second");
  // This frame still belongs to the old scene and changes it at its end. Frames of no length show
  // that the making goes by frames, not by time.
  game.Frame(0);
  EXPECT_EQ(made(), "");
  game.Frame(0);
  EXPECT_EQ(made(), "soon ");
  game.Frame(0);
  game.Frame(0);
  EXPECT_EQ(made(), "soon sooner ");
  EXPECT_FALSE(Scene::Find("soon").IsShown());
}

TEST_F(Engine, ADestroyedCopyLeavesTheTreeAtOnceEvenFromItsOwnHandler) {
  const Node grid = Scene::Find("panel/scroll/grid");
  const Node row = grid["child"].Copy();
  std::size_t childrenAfterwards = 0;
  row.OnClick([&] {
    row.Destroy();
    // Counted inside the handler, before the frame ends: only the original "child" may be left.
    childrenAfterwards = grid.Children().size();
  });
  game.Tap(row);
  EXPECT_EQ(childrenAfterwards, 1u);
  EXPECT_FALSE(row);
}

TEST_F(Engine, RowsAreScrolledToAndKeepAPressWhileTheyAreRefilled) {
  std::vector<int> tapped;
  // The handler keeps its own copy of the row, since the parameter ends with the callback, and
  // reads the tag when tapped, because a refill gives the row another ID.
  RowList list(Scene::Find("panel/scroll/grid"),
               [&](const Node& row) { row.OnClick([&, row] { tapped.push_back(row.Tag().ID); }); });
  const auto label = [](const Node& row, int id) { row.SetNumber(id); };
  list.FillNumbered(30, label);
  game.Run("tap panel/scroll/grid/#29\npress panel/scroll/grid/@1");
  // The press began on the second row as ID 1. That row now stands for 8, so the release counts as
  // a tap on 8.
  list.Fill(std::vector{7, 8}, label);
  game.Run("release\nhidden panel/scroll/grid/#29\nexpect panel/scroll/grid/@0 7");
  EXPECT_EQ(tapped, (std::vector{29, 8}));
}

// Two columns of 72 high buttons, 8 apart, in a view of 300.
TEST_F(Engine, ALongListHasRowsOnlyInSightAndHandsThemOnAsItScrolls) {
  const Node view = Scene::Find("panel/shelf");
  const Node grid = view["grid"];
  std::vector<int> tapped;
  std::vector<int> entries(300);
  std::iota(entries.begin(), entries.end(), 1000);
  std::string mark = "a";
  {
    RowList list(
        grid, [&](const Node& row) { row.OnClick([&, row] { tapped.push_back(row.Tag().ID); }); },
        RowList::Keep::InSight);
    // Takes the mark by reference, so Rewrite shows "b" without a new fill.
    list.Fill(entries, [&](const Node& row, int id) { row.SetText(mark + std::to_string(id)); });
    // 300 entries in two columns make 150 lines of 80, less the gap after the last: 11992.
    EXPECT_EQ(grid.Number("height"), 150 * 80 - 8);

    game.Run("tap panel/shelf/grid/#1101\ntap panel/shelf/grid/#1251\nexpect panel/shelf/grid/#1251 a1251");
    EXPECT_EQ(tapped, (std::vector{1101, 1251}));
    EXPECT_FALSE(list.WithId(1101));
    const Node row = list.WithId(1251);
    EXPECT_EQ(row.Position().y, 125 * 80);
    EXPECT_EQ(row.Position().x, view.Number("cellWidth") + 8);
    const std::size_t made = grid.Children().size();
    // A view of 300 touches at most five lines, or ten rows; the bound leaves some room beyond
    // them and is far below 300.
    EXPECT_LT(made, 16u);
    game.Run("tap panel/shelf/grid/#1005");
    EXPECT_EQ(grid.Children().size(), made);

    mark = "b";
    list.Rewrite();
    game.Run("expect panel/shelf/grid/#1251 b1251\npress panel/shelf/grid/#1250");
    // Unlike in the test before, the pressed entry 1250 is not handed on to a new one: the release
    // taps nothing.
    list.Fill(std::vector{7, 8}, [](const Node& row, int id) { row.SetNumber(id); });
    game.Run("release\nexpect panel/shelf/grid/#7 7\nhidden panel/shelf/grid/#1250");
    EXPECT_EQ(tapped, (std::vector{1101, 1251, 1005}));
    EXPECT_EQ(list.Rows().size(), 2u);
  }
  // The list is gone, and its view still scrolls.
  view.SetNumber("contentY", 40);
  EXPECT_NO_THROW(game.Frame(0));
}

TEST_F(Engine, ALongListOfRowsOfDifferentHeightsIsAsHighAsTheyAreTogether) {
  const Node grid = Scene::Find("panel/shelf/grid");
  RowList list(grid, {}, RowList::Keep::InSightMeasured);
  // Heights are 72, 92 or 112 by the tag, and 400 for tag 7, which makes its neighbour's line much
  // higher than the neighbour.
  const auto height = [](int tag) { return tag == 7 ? 400 : 72 + tag % 3 * 20; };
  list.FillNumbered(41, [&](const Node& row, int tag) {
    row.SetNumber("height", height(tag));
    row.SetNumber(tag);
  });
  float top = 0;
  // Each line is as high as its higher row. The 20 full lines come to 2568 with their gaps, and
  // row 40 stands alone below them with 92, so the grid is 2660 high.
  for (int line = 0; line < 20; ++line) top += std::max(height(2 * line), height(2 * line + 1)) + 8;
  game.Run("tap panel/shelf/grid/#40\nexpect panel/shelf/grid/#40 40");
  EXPECT_EQ(list.WithId(40).Position().y, top);
  EXPECT_EQ(grid.Number("height"), top + height(40));
  game.Run("tap panel/shelf/grid/#6\nexpect panel/shelf/grid/#7 7");
  EXPECT_EQ(list.WithId(6).Position().y, list.WithId(7).Position().y);

  // Texts are measured once; another line of the same text has its height, and a new text its own.
  const auto fillText = [](const Node& row, const std::string& text) {
    row.SetNumber("height", 60 * std::ssize(text));
    row.SetText(text);
  };
  list.Fill(std::vector<std::string>{"a", "bbb", "c", "bb"}, fillText);
  // Lines "a", "bbb" and "c", "bb" are 180 and 120 high, by 60 a letter.
  EXPECT_EQ(grid.Number("height"), 180 + 8 + 120);
  list.Fill(std::vector<std::string>{"bb", "a", "bbb", "dddd", "a"}, fillText);
  EXPECT_EQ(grid.Number("height"), 120 + 8 + 240 + 8 + 60);
}

TEST_F(Engine, ControlsAnswerRealInputUnlessTheyAreCovered) {
  std::vector<bool> states;
  const Node toggle = Scene::Find("panel/toggle");
  toggle.OnToggle([&](bool on) { states.push_back(on); });
  // A state set by code does not call the handler, so the log starts with the first tap, which
  // turns the toggle off.
  toggle.SetOn(true);
  game.Run("tap panel/toggle\ntap panel/toggle\ntap panel/InputField\ntype 青云<b>");
  EXPECT_EQ(states, (std::vector{false, true}));
  // The tag comes back as typed and is not taken as markup.
  EXPECT_EQ(Scene::Find("panel/InputField").Text(), "青云<b>");

  Scene::Find("cover").Show();
  EXPECT_THAT([&] { game.Tap(toggle); }, Fails("is covered by \"cover\""));
  toggle.Hide();
  // The cover is still shown, yet being hidden is what is reported.
  EXPECT_THAT([&] { game.Tap(toggle); }, Fails("is hidden"));
}

TEST_F(Engine, AnimationsRunOnTheDriversTime) {
  const Node box = Scene::Find("panel/box");
  box.Trigger("slide");
  game.Wait(0.5f);
  EXPECT_NEAR(box.Position().x, 50, 4);
  // Time runs on to a second and a half, and the box rests exactly at its end.
  game.Wait(1);
  EXPECT_EQ(box.Position().x, 100);
}

TEST_F(Engine, AFrameCommitsWhatItChangedAndAFailedCommitIsToldAndTriedAgain) {
  const Listener listener;
  int failures = 0;
  Signals::CommitFailed.Connect(listener, [&] { ++failures; });
  const std::string identifier = Device::Identifier();
  {
    // Leaves no room on the disk until the block ends, so the later wait can commit what failed
    // here.
    const DiskLimit full(0);
    game.Wait(1);
  }
  EXPECT_EQ(failures, 1);
  game.Wait(10);
  // An open without an error gives a false value. It is asserted because the identifier read next
  // depends on this store.
  ASSERT_FALSE(Store::Open(folder.Path()));
  EXPECT_EQ(Device::Identifier(), identifier);
}

}  // namespace
