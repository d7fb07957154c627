#pragma once

#include "core/signal.h"

namespace Signals {
// One of the player's people was given an artefact, or has handed one back.
inline Signal<> ArtefactChangedHands;
}  // namespace Signals

// What the player does with the things in the storehouse, pills apart. The caller has seen to it that the
// item is in stock. An action that returns false has changed nothing, and a message line has said why.
namespace ItemManager {

// Puts an artefact into the first slot of one of the player's people. The one that was there is stored.
bool GiveArtefact(int PId, int itemId);

// Whether the NPC can be troubled for its artefact now.
bool CanHandBackArtefact(int PId);

// Stores an artefact that the NPC holds, at a cost in allegiance. Does nothing when it holds none such.
void TakeBackArtefact(int PId, int itemId);

// Breaks the whole stock of an artefact down into materials.
void Dismantle(int itemId);

// Presents one of an item to a rival sect, which grows the friendlier and the stronger for it.
bool GiveToSchool(int school, int itemId);

// Learns a recipe, or opens so many treasures for one reward.
void OpenItems(int itemId, int count);

}  // namespace ItemManager
