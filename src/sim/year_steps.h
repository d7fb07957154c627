#pragma once

#include <algorithm>
#include <span>

// Rewards and dangers grow in steps, each beginning in a year of an ascending list.

// How many steps have begun by this year, its own included.
inline int StepsBegun(std::span<const int> firstYears, int year) {
  return static_cast<int>(std::ranges::upper_bound(firstYears, year) - firstYears.begin());
}

// The step that holds in this year. The first also holds before its time.
inline int StepOfYear(std::span<const int> firstYears, int year) {
  return std::max(StepsBegun(firstYears, year) - 1, 0);
}
