#pragma once

#include <array>

#include "design/codes.h"

// Every person of the world is a row of GameData::Npc, written here from a template.
namespace NpcManager {

inline constexpr int AnyLevel = -1;

// A new NPC from a random template of that kind and level, for a sect or for none (-1). Returns its PId, or
// -1 when there is no such template.
int CreateNpc(NpcPrefabType type, int level, int school);

// A new NPC from that very template. The sect's power is left to the caller.
int CreateNpc_(int prefabId, int school);

// Draws how many traits somebody has: at least `minCount`.
int GetNpcCharacterCount(int minCount);

// Draws a trait for each of the first `count` slots; the others are -1.
std::array<int, 3> GetNpcCharacterByRandom(int count);

// Remakes a rival's disciple, living or dormant, as one of that realm. One who walks or fights goes on doing
// so. The caller rebuilds the scene lists, since a dormant row wakes up.
void ResetNpcAttributeByLevel(int PId, int level);

}  // namespace NpcManager
