#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The wall clock, for cooldowns and daily limits that outlast the running game.
namespace Clock {

using Time = std::chrono::system_clock::time_point;

Time Now();

// Now in UTC, as "yyyy-MM-dd HH:mm:ss".
std::string UtcText();

// Today, or a later day, in the device's time zone, as "yyyy-MM-dd".
std::string LocalDate(int daysAhead = 0);

// Reads a text of UtcText's form.
std::optional<Time> ParseUtc(std::string_view text);

// Stops the clock at `time`; from then on only Advance moves it.
void Set(Time time);
void Advance(double seconds);

}  // namespace Clock
