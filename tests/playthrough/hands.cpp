/*
 * Turns a player's gestures into calls on the driver and keeps the screen clear for them. Most
 * gestures go through Tap, which first lets ClearTheWay close tips and interruptions; the few that
 * go straight to the driver do so where clearing would do harm or has just been done. Waiting
 * advances the game frame by frame up to a common limit, and whatever fails to happen ends in
 * Expect, which throws. Nothing is remembered between calls except the driver itself.
 */
#include "playthrough/hands.h"

#include <fmt/core.h>

#include "state/world.h"

namespace {

constexpr float FrameTime = 0.25f;
// 120 s at 0.25 s a frame make 480 frames.
constexpr int LongestWait = 120 / FrameTime;  // frames

constexpr std::string_view PickerRows = "npclist/img_back/scroll/grid";

// What opens unasked, from the top down, and the button that puts it away.
constexpr std::pair<std::string_view, std::string_view> Interruptions[] = {
    {"ui_reward", "btn_close"}, {"ui_godbookevent", "btn_confirm"}, {"ui_battle", "btn_close"}};

}  // namespace

void Expect(bool fulfilled, std::string_view expectation) {
  if (!fulfilled) throw DriverError(fmt::format("expected {}", expectation));
}

// Row("a/b", 3) gives "a/b/#3". The id is whatever the list goes by: a person, an item or a slot.
std::string Row(std::string_view list, int id) { return fmt::format("{}/#{}", list, id); }

void Hands::Tap(std::string_view path) {
  ClearTheWay();
  game_.Tap(path);
}

void Hands::DoubleTap(std::string_view path) {
  // Clears the way once, before the first tap; the second follows directly, so nothing comes
  // between the two.
  Tap(path);
  game_.Tap(path);
}

void Hands::Type(std::string_view input, std::string_view text) {
  Tap(input);
  game_.Type(text);
}

void Hands::Hold(std::string_view path, const std::function<bool()>& done) {
  ClearTheWay();
  game_.Press(game_.At(path));
  // `done` is asked before each frame. The way is not cleared in between, as that would mean
  // tapping elsewhere with the finger still down.
  for (int frames = 0; !done(); ++frames) {
    Expect(frames < LongestWait, fmt::format("the hold on \"{}\" to come to an end", path));
    game_.Frame(FrameTime);
  }
  game_.Release();
}

void Hands::Agree() {
  // Goes past Tap on purpose: ClearTheWay treats a question as an error. A tip counts as a
  // question if it has a cancel button.
  const auto tips = game_.At("tips/open").Children();
  Expect(!tips.empty() && tips.back().FindNearest("btn_cancel"), "a question");
  game_.Tap(tips.back().FindNearest("btn_confirm"));
}

void Hands::Pick(int PId) { Tap(Row(PickerRows, PId)); }

void Hands::TapPortrait(int PId) { Tap(Row(PickerRows, PId) + "/icon"); }

void Hands::TapBar(std::string_view button) { Tap(fmt::format("mainUI/function/img_back/btns/{}", button)); }

void Hands::OpenSite(int sceneId) {
  if (!Sees("world")) {
    Tap("information/img_back/btn_world");
    WaitWhileShown("ui_cover");
  }
  // Dragging takes time, in which a tip may come between the finger and the map.
  const Node site = game_.At(fmt::format("world/map/site{}", sceneId));
  WaitUntil(
      [&] {
        game_.DragIntoView(site);
        return game_.CanTap(site);
      },
      "the site to come into view");
  // Starting just after a tick leaves the caller nearly a whole interval for the taps that follow.
  // The way is clear on return, hence the direct tap.
  WaitForTick();
  game_.Tap(site);
}

void Hands::WaitUntil(const std::function<bool()>& done, std::string_view awaited) {
  // The comma puts ClearTheWay before every look at `done`, so the condition is judged on a clear
  // screen, the first time included.
  for (int frames = 0; ClearTheWay(), !done(); ++frames) {
    Expect(frames < LongestWait, awaited);
    game_.Frame(FrameTime);
  }
}

void Hands::WaitToSee(std::string_view path) {
  WaitUntil([&] { return Sees(path); }, fmt::format("\"{}\" to appear", path));
}

void Hands::WaitWhileShown(std::string_view path) {
  // Looked up once and then watched. Unlike WaitUntil, this closes nothing while it waits.
  const Node cover = game_.At(path);
  for (int frames = 0; cover.IsShown(); ++frames) {
    Expect(frames < LongestWait, fmt::format("\"{}\" to go away", path));
    game_.Frame(FrameTime);
  }
}

void Hands::WaitForTick() {
  WaitUntil([before = GameData::World::Time] { return GameData::World::Time != before; }, "the clock to run");
}

void Hands::GoHome() {
  constexpr int MostWindows = 8;
  for (int closed = 0; ClearTheWay(), TopWindow(); ++closed) {
    const Node window = TopWindow();
    // Eight windows may be closed; a ninth still standing means that the taps have no effect.
    Expect(closed < MostWindows, fmt::format("\"{}\" to close", window.Path()));
    // A sub-panel covers the close button of its window with one of its own.
    for (const Node& control : game_.Controls(window)) {
      if (control.Name() != "btn_close" || !game_.CanTap(control)) continue;
      game_.Tap(control);
      break;
    }
  }
  if (Sees("world")) game_.Tap("information/img_back/btn_school");
}

void Hands::ClearTheWay() {
  // Starts over after each thing closed, since another may have been underneath. Tips go first; a
  // question is never answered here, for only the caller knows the answer.
  for (bool clear = false; !clear;) {
    clear = true;
    if (const auto tips = game_.At("tips/open").Children(); !tips.empty()) {
      Expect(!tips.back().FindNearest("btn_cancel"), "no question");
      game_.Tap(tips.back().FindNearest("btn_confirm"));
      clear = false;
      continue;
    }
    for (const auto& [window, button] : Interruptions) {
      if (!Sees(window)) continue;
      const Node control = game_.At(window).FindNearest(button);
      // One that is shown but out of reach is skipped, so that whatever covers it gets its turn.
      if (!game_.CanTap(control)) continue;
      game_.Tap(control);
      clear = false;
      break;
    }
  }
}

Node Hands::TopWindow() const {
  Node top;
  for (const Node& window : game_.At("Canvas/UI").Children()) {
    if (!window.IsShown() || !window.Has("rank")) continue;
    // The greatest z wins. With no window open the Node stays empty and tests false, which is what
    // ends the loop in GoHome.
    if (!top || window.Number("z") > top.Number("z")) top = window;
  }
  return top;
}
