#pragma once

#include <string_view>

namespace GameData {

enum class StartResult {
  Started,
  InvalidSlot,  // The chosen slot is none of the three.
  Refused,      // The slot is damaged. It stays as it is until the player deletes it.
};

// Continues the game of the chosen slot, or creates one there if it holds none, and starts the world clock.
// Unless it answers Started no game is loaded, and the player belongs on the title scene.
[[nodiscard]] StartResult StartGame();

// The next start on this slot makes a new game over whatever the slot holds, sound or damaged. Only the
// player's six taps on the title ask for that. Nothing is written until the new game is saved with its flag.
void AskForNewGame(std::string_view slot);

// Stops the clock and lets go of the game; from here on nothing is saved. A result that is still pending is
// paid and saved first, so call this while the scene's windows are alive.
void LeaveGame();

bool IsGameLoaded();

// Builds what is never stored, after a new game (`first`) or a load.
void InitOther(bool first);

}  // namespace GameData
