#pragma once

#include <string_view>

#include "core/signal.h"

namespace Signals {

// The review button was pressed: the dot that asks for a review goes.
inline Signal<> Reviewed;

}  // namespace Signals

// Thanks for sharing, reviewing and following. The player's word is taken for it: no service is asked.
namespace Settings {

// Offers the share award on the first days of a new game. The days belong to the device.
void InitShare();
bool CanGetShareAwardToday();
bool GotShareAwardToday();

// Pays today's share award if there is one, and says whether there was.
bool FinishShare();

// The review award is paid once on a device.
void ToReview();
bool IsPlayerReview();
bool IsPlayerGetReviewAward();
void GetReviewaward();

// Pays the follow-us award, once in a game, for the published code. A line says how it went.
bool GetFocusAward(std::string_view typed, std::string_view focusCode);

}  // namespace Settings
