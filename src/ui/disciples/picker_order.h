#pragma once

#include <vector>

// The picker's columns.
enum class SortKey { Level, Talent, Position, Scene, State, Character };

// The order in which the picker shows these disciples: by the key, equals as they came, and on top of all
// those who need the master's attention: the new and the dying.
std::vector<int> GetSortNpcList(std::vector<int> PIds, SortKey key, bool largestFirst);

bool IsNearDeath(int PId);
