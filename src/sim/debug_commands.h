#pragma once

#include <string_view>

// For developers: nothing on the screen leads here.
namespace GameLogic {

// Kills the NPC whose id is typed. Any other text does nothing.
void Test4(std::string_view num);

}  // namespace GameLogic
