#pragma once

#include <algorithm>
#include <vector>

#include "sim/tasks.h"
#include "state/game_data.h"

// What the player reads in the list of disciples.

std::vector<int> Disciples();

std::vector<int> DisciplesWho(const auto& pass) {
  std::vector<int> some = Disciples();
  std::erase_if(some, [&](int PId) { return !pass(PId); });
  return some;
}

// Those whom the picker would take for the task, the most advanced first.
std::vector<int> FitFor(const Task& task);

// The same without those of the top realm, who are kept at home and idle for the ascension.
std::vector<int> SpareFor(const Task& task);

bool HasTopRealm(int PId);

// Whether the ascension waits only for its company to come home.
bool IsAscensionNear();
bool CanAscend();

inline int Stock(int item) { return GameData::Player::OurItemsCount[item]; }
