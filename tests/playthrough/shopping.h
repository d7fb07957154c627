#pragma once

#include <string_view>

#include "playthrough/hands.h"

// The goods that the player goes out to buy.
namespace Goods {
enum : int { Herb = 43, TalentPill = 39, LifespanPill = 40, HealingPill = 41 };
}

// Whether the sect can pay and still has enough for a war.
bool CanSpare(int stones);

// These start and end at the sect view, and take their time.

// Buys packs in the store until the sect has that many gems.
void GetGems(Hands& hands, int gems);

// Buys so many of an item, or a few more, from the merchant. True when there was anything to buy: the world
// has then moved on, and a chore does well to look again before it acts.
bool Buy(Hands& hands, int item, int count);

// Sits through the video that the last tap has asked for.
void WatchAd(Hands& hands);

// Takes up the offer of an ad button to shorten a wait.
void SpeedUp(Hands& hands, std::string_view adButton);
