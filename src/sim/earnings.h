#pragma once

#include "core/signal.h"

namespace Signals {

// Spirit stones were collected: whether collecting is automatic. The button plays, a manual collect shows the
// cooldown bar, and the tutorial's pointer at the button closes.
inline Signal<bool> StonesCollected;

}  // namespace Signals

namespace GameLogic {

// One collect, unless the last one was too recent.
void ClickGetMoney();

// Whether the policy is researched that collects without the button.
bool CollectsAutomatically();

// One frame of the collect cooldown; collects when that is automatic.
void UpdateCollecting(float frameTime);

// Makes the collect button ready.
void ResetCollecting();

// Tick steps: the preceptors' tribute, and the traders' trip.
void CheckExorcist();
void CheckBusiness();

// Whether the worldly affairs show their dot: a post can be filled, or a trade started.
bool WorldlyAffairsWantAttention();

}  // namespace GameLogic
