#pragma once

#include <fmt/core.h>

#include "screen/screen_test.h"
#include "state/game_data.h"
#include "support/invariants.h"

// A founded world that must be sound when the test ends.
class EventsTest : public ScreenTest {
 protected:
  EventsTest() { FoundWorld(); }
  void TearDown() override { EXPECT_EQ(FindBrokenInvariant(), ""); }

  // Taps a disciple in the open picker.
  void Pick(int PId) { game->Tap(fmt::format("npclist/img_back/scroll/grid/#{}", PId)); }
};
