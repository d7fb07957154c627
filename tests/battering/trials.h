#pragma once

#include <cstdint>
#include <filesystem>

struct TrialRequest {
  int Count = 0;  // of actions, kills, keys or ways out
  int Jobs = 1;
  std::uint64_t Seed = 1;
  std::filesystem::path From;  // a data folder to start from, in place of the prepared saves
};

// Each prints what it did and what went wrong, and returns whether all was well.

// Random play from early, middle and late saves, with restarts.
bool TryRandomActions(const TrialRequest& request);

// Kills a game in play; each slot must then load, as it was saved.
bool TryKills(const TrialRequest& request);

// Removes or damages one key at a time; the slot must play, or be refused and left alone.
bool TryDamagedKeys(const TrialRequest& request);

// Kills a game in the second after each act that pays the player or counts against the device's allowance;
// the device's keys and the slot must then agree, and the slot's game must go on.
bool TrySeamKills(const TrialRequest& request);

// Removes or damages one key of the device at a time; no game may be replaced or lose what it was paid.
bool TryDamagedDeviceKeys(const TrialRequest& request);

// Takes the store away from a game in play and gives it back; the next save must reach the disk.
bool TryStoreFaults(const TrialRequest& request);

// Ends the real program while it renders a new installation's pictures ahead: the display lost, the signals
// that end it, a logout. Each must end well. Needs Xvfb.
bool TryWaysOut(const TrialRequest& request);

// The same with a pipe, a socket or a link to a pipe in the place of every render that an earlier run made.
bool TryWaysOutInPlaceOfPipes(const TrialRequest& request);
