#pragma once

#include <string>

#include "state/player.h"

// What watched ads earn, apart from the draws.
namespace Settings {

// Takes its share off a running timer, once for each run. False when there was nothing to take.
bool ShortenWait(AdMark timer);

// The daily gem award is watched first and claimed afterwards. This is not saved.
enum class AwardAd { None = -1, Requested, Watched };
inline AwardAd viewAD_Award = AwardAd::None;

// Due once a second of running clock: ends the award's countdown when its time is up.
void CheckAward();

bool IsAwardReady();

// Real seconds until the award is offered again; 0 while it is.
float AwardSecondsLeft();

// Pays for a watched ad, unless the day has had its share.
void GetADAward();

}  // namespace Settings
