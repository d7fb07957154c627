#pragma once

#include <string_view>

namespace GameData {

// Gives every saved field its value for a new game: no NPC, no founded sect, nothing left to chance.
void InitData();

}  // namespace GameData
