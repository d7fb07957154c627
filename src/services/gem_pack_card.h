#pragma once

#include "engine/node.h"

// Fills "icon", "name" and "price" below `card` with a row of GameConfig::Pay.
void ShowGemPack(const Node& card, int pack);
