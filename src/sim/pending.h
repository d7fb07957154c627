#pragma once

#include <functional>

// Something that the player has paid for and gets when an animation ends: a forging, a draw, a gem pack. No
// save may fall between price and result, so every save either waits for the result or pays it early.
//
// A window holds one for each kind of result. What still waits when that window goes is dropped with it.
class PendingResult {
 public:
  PendingResult() = default;
  PendingResult(const PendingResult&) = delete;
  PendingResult& operator=(const PendingResult&) = delete;
  ~PendingResult();

  // Runs `result` exactly once: after `delay` seconds, or sooner through PayAll. It may itself save.
  void Schedule(float delay, std::function<void()> result);

  bool IsWaiting() const;

  static bool AnyWaiting();

  // Runs every waiting result now, oldest first.
  static void PayAll();

  // Forgets what an earlier game left waiting.
  static void DropAll();
};
