#pragma once

#include "core/signal.h"

namespace Signals {

// Every tick: whether the spirit pool, and whether a recruitment, waits for the player.
inline Signal<bool> SpiritPoolChecked;
inline Signal<bool> RecruitingChecked;

// A policy has opened the forge, the herb field or the dreamland.
inline Signal<> FacilityUnlocked;

}  // namespace Signals

namespace GameLogic {

// Tick step: counts down and completes everything that the sect has running.
void CheckSchoolAffair();

}  // namespace GameLogic
