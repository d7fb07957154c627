#pragma once

// The mask that covers the screen, and stops the world clock, while the store is at work.
namespace GameLogic {

enum class BuyType { Purchase = 0, Restore = 1 };

// A store that never answers must not lock the game: so long after each opening the mask closes.
inline constexpr float BuyMaskTimeout = 15;

void ShowBuyMask(BuyType buytype);
void CloseBuyMask();

}  // namespace GameLogic
