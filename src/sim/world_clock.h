#pragma once

#include <cstdint>
#include <string_view>

#include "core/signal.h"

namespace Signals {

// All rules of a world tick have run: the main screen and the map read what they show.
inline Signal<> WorldTicked;

// An event for the analytics, with its one entry: "Time", "Year", 12 as a year begins.
inline Signal<std::string_view, std::string_view, std::int64_t> AnalyticsEvent;

}  // namespace Signals

namespace GameLogic {

// The world clock runs while this is true. It is one flag, not a count: the last call decides.
inline bool TimeGo = false;

inline void WorldTimePause() { TimeGo = false; }
inline void WorldTimeContinue() { TimeGo = true; }

// Starts the frame timers afresh, as a game begins.
void InitVariable();

// One frame of everything that runs under the clock: world tick, buffs, rival thinking, collecting. Each
// happens at most once, however long the frame.
void Update(float frameTime);

// The rules of one world tick, in their order.
void Going();

// The real seconds between a stored UTC time and now, in either direction; 0 for the empty text.
float GetRealTimeLong(std::string_view time);

}  // namespace GameLogic

namespace GameData {

// Moves the calendar on by one tick. At the turn of the year the disciples age.
void WorldTimeGo();

// Whether `timeneed` real seconds have passed since the UTC time `starttime`.
bool IsTimeReady(std::string_view starttime, float timeneed);

// Whether the game is old enough to ask for a review.
bool IsTipTime();

}  // namespace GameData
