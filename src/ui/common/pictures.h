#pragma once

#include <cstdint>

#include "engine/node.h"

// Shows a picture of the icon table.
void SetIcon(const Node& picture, int iconId);

// Fills an IconCell with an item, or with one of a reward's currencies: its picture and its quality's colour.
void SetItemCell(const Node& cell, int itemId);

// Turns the portrait of a male disciple round, as the picker and the disciple window show him.
void MirrorDisciple(const Node& portrait, int PId);

namespace Base {

// Fills a Portrait. An id below 0 shows the mark of an empty post.
void SetNpcHeadIcon(const Node& portrait, int PId);

}  // namespace Base

namespace GameTip {

enum class PaidIn { Money = 0, Gems = 1 };

// Yellow when the player can pay, red when not.
void ColorCost(std::int64_t cost, PaidIn totalType, const Node& costobj);

// Colours a money label by the size of its number.
void ColorMoney(const Node& moneyobj);

void ColorItemBack(int itemId, const Node& backobj);

}  // namespace GameTip
