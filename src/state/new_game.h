#pragma once

#include <string_view>

namespace GameData {

// The settings key of the gems that every new game on this device starts with.
inline constexpr std::string_view CarryOverGemsKey = "leftgem";

// Gives every saved field its value for a new game: no NPC, no founded sect, nothing left to chance.
void InitData();

}  // namespace GameData
