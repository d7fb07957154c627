#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "driver/driver.h"
#include "support/temp_dir.h"
#include "support/world.h"

// The tags of the rows of a list ("…/scroll") that its edge cuts through, so that they are seen only in part.
std::vector<int> CutRows(const Node& list);

// A test that plays the real game. It prepares a world with FoundWorld or LateGame, calls Enter, and taps.
class ScreenTest : public ::testing::Test {
 protected:
  // Starts the program on the data folder as it is, and stays in the boot scene.
  void Launch();

  // Saves the world that is in memory, and continues it up to the main screen.
  void Enter(int language = 0);

  // Ends the program as closing its window does, or with no warning, and continues the game from the disk.
  void Restart();
  void CrashAndRestart();

  void Run(std::string_view script) { game->Run(script); }

  // Flicks a list up until it shows its end, as a player would.
  void ScrollToEnd(const Node& list);

  TempDir folder;
  int height = 1280;  // of the screen, at a width of 720
  std::optional<Driver> game;
  TipLog said;
};
