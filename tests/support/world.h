#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/signal.h"
#include "sim/game_tip.h"

// Where FoundWorld seats the player's sect, and the main skill that it researches.
inline constexpr int HomeScene = 0;
inline constexpr int HomeSkill = 0;

// A fresh store in memory and a new game in slot "0", at noon of 2030-01-01. The sect is not founded.
void StartNewGame(std::uint64_t seed = 1);

// The same with the sect founded and its main skill at its first research level (4). The master is PId 0.
void FoundWorld(std::uint64_t seed = 1);

// Opens the game scene anew on the slot of "SaveIndex", without saving first. Throws if the slot is refused.
void RestartGame();

// An ordinary disciple of the player's sect who studies at home, in full health and with no traits. Above
// realm 0 it has been taught the main skill up to its realm. Returns its PId.
int AddDisciple(int level = 1);

// Frames of 1/4 s, each with its delayed calls and the world clock. No tip stops the clock.
void RunSeconds(float seconds);

// All that GameTip is told while the log lives.
class TipLog {
 public:
  TipLog();

  // How many lines and tips contain `text`.
  int Count(std::string_view text) const;
  bool Has(const GameTip::Words& words) const { return Count(words.text) > 0; }

  void Clear();

  std::vector<std::string> lines;
  std::vector<std::string> tips;
  std::vector<std::int64_t> gains;

 private:
  Listener listener_;
};
