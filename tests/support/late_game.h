#pragma once

#include <cstdint>

// How much a late game remembers.
struct History {
  int recordLines = 20'000;
  int oldAffairs = 800;
};

// A founded world at the second tick of year 601, at peace and with no event running: 100 disciples of realms
// 1 to 11 among 1,200 rows, every post and duty filled, the kindly policies researched, four skills well
// advanced, some of every item, 50 million spirit stones and a level-9 array. Nothing is being researched.
void LateGame(std::uint64_t seed = 1, History history = {});
