#pragma once

#include "engine/node.h"
#include "ui/common/pictures.h"

// Writes a price in spirit stones, in red when the sect cannot pay it.
inline void SetPrice(const Node& label, int stones) {
  label.SetNumber(stones);
  GameTip::ColorCost(stones, GameTip::PaidIn::Money, label);
}
