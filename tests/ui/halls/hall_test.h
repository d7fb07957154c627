#pragma once

#include <regex>
#include <string>

#include "screen/screen_test.h"
#include "support/invariants.h"

// A test in a founded world, which has to be sound when the test ends.
class HallTest : public ScreenTest {
 protected:
  HallTest() { FoundWorld(); }
  void TearDown() override { EXPECT_EQ(FindBrokenInvariant(), ""); }

  // Runs a script in which "~" stands for the path `base`.
  void RunIn(const std::string& base, const std::string& script) {
    Run(std::regex_replace(script, std::regex("~"), base));
  }

  void Pick(int PId) { game->Tap("npclist/img_back/scroll/grid/#" + std::to_string(PId)); }
  void Release() { game->Tap(game->At("ui_npcinfomenu").FindNearest("btn_cancel")); }
};
