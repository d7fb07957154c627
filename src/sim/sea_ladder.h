#pragma once

#include "core/signal.h"

namespace Signals {
inline Signal<int> KunBeaten;  // The step of the ladder, once its drop is paid.
}  // namespace Signals

// The ladder of sea monsters, climbed strictly in order. Steps count from 0.
namespace GameLogic {

bool IsKunBeaten(int step);
bool IsKunLocked(int step);

// Sets the disciples at the whirlpool on a fresh monster of this step, or tells the player why not.
void AttackKun(int step);

// The monster goes, won or lost. The first win over a step marks it and pays its drop.
void KunBattleFinish(int npcId, bool win);

// Removes the sea monsters of battles that will never finish.
void RemoveStrayKun();

}  // namespace GameLogic
