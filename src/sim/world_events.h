#pragma once

#include "state/world.h"

// A world boss or a treasure hunt at one of the wild sites, open to every sect.
namespace GameLogic {

// Picks a site, a kind and a level, and sends the rivals there.
void WorldEventStart();

// Creates the boss or the hunt and announces it.
void CreateWorldEvent(WorldEventKind kind, int level, int sceneId);

// One world tick of the running event, if any.
void CheckWorldEvent();

// While it is, the world button shows its tip dot.
bool IsWorldEventRunning();

// Whether the sects are still gathering: the boss cannot be fought yet, nor the treasure hunted.
bool IsWorldEventGathering();

// Whether this NPC is the boss of the running event, dead or alive.
bool IsWorldBoss(int PId);

// The boss dies when its life is gone; the event's own count of that life follows.
void UpdateWorldBossLife();

}  // namespace GameLogic
