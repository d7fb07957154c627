#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"

namespace Signals {

// The player's sect has a new name, which the header and the map show.
inline Signal<> SchoolRenamed;

}  // namespace Signals

namespace GameLogic {

// Whether the player's sect has its seat and its master.
bool IsFounded();

// Seats the player's sect at a scene and founds the world around it.
void FoundSchoolAt(int sceneId);

// Creates the player's master, then seats and peoples the five rivals. The player's seat is already chosen.
void InitSchool();

// Brings a rival sect to life around its master, with its dormant disciples.
void CreateSchool(int index, int headId);

// Recomputes the power of the player's sect and the ranking. Due after every change of its people.
void UpdatePower();

// Names the player's sect, or refuses an empty name.
void ChangeName_School(const std::string& name);

// A name for the dice button to offer.
std::string_view RandomSchoolName();

}  // namespace GameLogic
