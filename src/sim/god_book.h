#pragma once

#include <string>

#include "core/signal.h"

namespace Signals {
inline Signal<const std::string&> GodBookPageFound;  // The story of the find, for the page-event pop-up.
}  // namespace Signals

namespace GameLogic {

// Kept by the page-event pop-up: no further page is found while the story of the last one is being read.
inline bool GodBookEventShown = false;

// One injection of mana, which opens the page space once there is enough. False, with a word to the player,
// when it is refused; mana that lacks only a disciple is kept.
bool InjectMana();

// One world tick of the page space: ends a retreat, lets the space recover.
void CheckGodBookSpace();

// One world tick's chance for the next of the three lost pages to be found.
void CheckOtherGodBook();

}  // namespace GameLogic
