#pragma once

#include <span>

#include "core/signal.h"
#include "sim/game_tip.h"

namespace Signals {

// Event::SchoolDreamland_State has changed: the dreamland opened, was entered or closed.
inline Signal<> DreamlandChanged;

}  // namespace Signals

// The dreamland behind the mountain, where a few disciples train every eighth year.
namespace GameLogic {

// Opens it for entry, unless it is still running.
void SchoolDreamlandReady();

GameTip::Refusal WhyNotOpenDreamland();

// A chosen disciple leaves its studies at once, so that it cannot be sent elsewhere before the start.
void PickForDreamland(int PId);
void ReleaseDreamlandPick(int PId);

// Starts an open dreamland with the chosen disciples.
void SchoolDreamlandStart(std::span<const int> list);

// Counts a running dreamland down and rewards its disciples at the end.
void CheckSchoolDreamland();

// Whether an NPC is alive, ours, and chosen for or inside the dreamland. False for -1.
bool IsInDreamland(int PId);

// Empties (-1) each of the window's slots whose disciple was recalled, dismissed or chosen twice.
void CheckDreamlandSlots(std::span<int> slots);

// Sends the disciples chosen for a dreamland that is not running back to their studies.
void ReleaseDreamlandPicks();

}  // namespace GameLogic
