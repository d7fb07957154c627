#pragma once

#include "core/signal.h"

namespace Signals {
// After the NPC is gone from its posts and its scene. The dead include the dismissed and the deserters.
inline Signal<int> NpcDied;  // PId
}  // namespace Signals

// How people learn, rise, heal, age and die.
namespace NpcManager {

// One tick of learning. Only the player's sect learns this way, and nobody while seriously injured.
void CheckNpcLearning(int PId);

// The NPC's learning factor from its post and from being an inner disciple.
float GetLearnSkillOtherparam(int PId);

// The progress that one tick brings to a skill slot.
int GetLearnSkillSpeed(int PId, int skillIndex, float otherparam);

// Adds progress to a skill slot; the main skill's counts as experience too. Nothing is gained by an empty
// slot, or by a skill that stands at the sect's research level. Returns what was added, `add` or 0, so that
// whoever tells of the gain tells the truth.
int AddNpcSkillProgress(int PId, int skillIndex, int add);

// Adds experience, which raises the realm once the main skill allows it.
void AddNpcExp(int PId, int add);

// One tick of healing, for the people of a sect at peace.
void CheckNpcLifeRecover(int PId);

// The turn of the year: the player's disciples age, and the player is warned of those near their end.
void CheckNpcLifespan();

// Each tick: a disciple whose years are spent dies at the first quiet moment.
void CheckNpcLifespan_Second(int PId);

// Takes the NPC out of the world, and out of every post, duty, pick and buff. False for a reward disciple,
// who cannot die.
bool NpcDie(int PId);

void AddNpcLifespan(int PId, int add);
void AddNpcCurLife(int PId, int add);  // Up to its maximum.

}  // namespace NpcManager
