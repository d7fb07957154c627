#pragma once

#include <string_view>
#include <vector>

namespace GameLogic {

// The idle disciples of the highest realm, who would leave the world with the master.
std::vector<int> GetFeishengNeedNpcList();

// The master ascends with all of them, the pages burn, and the best of those who stay takes the master's
// seat. False, with a word to the player, when the sect is not ready; it happens once in a game.
bool Feisheng();

}  // namespace GameLogic
