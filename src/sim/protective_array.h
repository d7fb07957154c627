#pragma once

#include <string>

#include "state/schools.h"

namespace GameLogic {

// One world tick of every sect's array: upkeep, upgrade, regeneration, repair and siege.
void CheckZhen();

// Whether somebody of the sect is at its seat and free to work on the array.
bool CanRepairZhen(int school);

// Ends a siege or a repair. A defender's array is besieged anew; the player's interrupted upgrade goes on.
void ZhenIntoNormal(int school);

// Whether the player's array shows its dot: it can be upgraded, and that would not take the last stone.
bool ArrayWantsAttention();

}  // namespace GameLogic

namespace Base {

std::string GetZhenStateDesc(ArrayState state);

// How much is left of the shield of a sect that has an array: "96.50%".
std::string GetZhenLifeDesc(int school);

}  // namespace Base
