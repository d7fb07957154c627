#pragma once

#include "core/signal.h"

enum class DrawKind { Item, Disciple };

namespace Signals {

// CheckCanChou has run: whether the draw button shows its badge.
inline Signal<bool> DrawsChecked;

}  // namespace Signals

// When the player may draw, and what comes of it. The daily counts belong to the device, not to a save slot.
namespace GameLogic {

// Whether the game is old enough for the draw button.
bool AreDrawsOpen();

// Whether the recharge-reward button shows: the draws are open and a reward is still to be taken.
bool OffersRechargeReward();

// Tick step: counts the draws' cooldowns down.
void CheckChou();

// Whether any draw can be made now.
bool CheckCanChou();

// Whether a free draw or an ad draw of a kind can be made now.
bool CheckCanChou_Ad(DrawKind type);

// What today's allowances still hold, whatever the cooldown.
bool HasFreeDrawLeft(DrawKind type);
bool HasAdDrawLeft(DrawKind type);

// World ticks until the next ad draw; 0 or less when it is offered.
int AdDrawCooldown(DrawKind type);

// Counts a draw against today's allowance. An ad draw also starts its cooldown.
void CountFreeDraw(DrawKind type);
void CountAdDraw(DrawKind type);

// The outcomes: a reward from the draw table, or a new disciple, whose PId is returned.
void DrawItem();
int DrawDisciple();

}  // namespace GameLogic
