#pragma once

#include <array>
#include <string>

#include "sim/items.h"

namespace GameLogic {

// What one artefact of a recipe takes from the store.
RewardList ForgeMaterials(int recipe);

std::string GradeName(int artefact);

// The weights of an artefact's three grades once luck has worn them down, the lowest grade first.
std::array<float, 3> GetProduceProb(int recipe, int luckyItemCount, float othereffect);

// The luck of the forge's head and elders.
float ForgeStaffLuck();

// How many talismans go into each forging.
int ChosenTalismans();

// One talisman more or fewer, within the limit and the stock.
void ChangeLuckyItemCount(bool add);

// Takes the price of `count` artefacts and lights the furnace, or says why not and returns false.
bool StartForging(int recipe, int count);

// Pays out what StartForging was paid for.
void FinishForging(int count);

}  // namespace GameLogic
