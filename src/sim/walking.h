#pragma once

#include "core/signal.h"

namespace Signals {

// An NPC of the player's sect has taken a step to (Pos_X, Pos_Y) and walks on: its PId.
inline Signal<int> NpcWalked;

// An NPC of any sect has arrived somewhere or left the map: its PId. Its marker goes, the scenes' counts
// change.
inline Signal<int> NpcRelocated;

}  // namespace Signals

namespace GameLogic {

// Starts a walk.
void MakeNpcMove(int PId, int targetSceneId);

// Starts the walk of an ordinary disciple from a little aside, so that a party does not travel as one dot.
// Anyone who holds a post is ignored.
void DetachStudent(int PId, int targetSceneId);

// Takes an NPC out of its scene's list and, if it is alive and walking, puts it at its target.
void UpdateSceneNpcList(int PId);

// Puts an NPC at a scene at once, with no walk.
void TransferNpc(int PId, int targetSceneId);

// Tick step: every NPC learns, recovers, may die of old age, and takes a step of its walk.
void CheckNpc();

}  // namespace GameLogic
