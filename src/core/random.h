#pragma once

#include <cstdint>
#include <iterator>

// The one source of chance. The same seed gives the same game on every machine.
namespace Random {

void Seed(std::uint64_t seed);

// Uniform in [min, max); min when the range is empty.
int Range(int min, int max);

// Uniform in [min, max], both ends included.
float Range(float min, float max);

// A draw from a range pair {min, max}.
auto In(const auto& range) { return Range(range[0], range[1]); }

// Whether the event of a probability pair {d, n} happens: a draw from 0 to d falls below n.
bool Happens(const auto& odds) { return Range(decltype(+odds[0]){0}, odds[0]) < odds[1]; }

// One entry of a list that is not empty, each with the same chance.
auto Pick(const auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

}  // namespace Random
