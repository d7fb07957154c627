#pragma once

#include "synth/score.h"

namespace Synth {

// Plays the score in its room and brings it to its loudness. Every sample lies between -1 and 1.
Samples Mix(const Score& score);

}  // namespace Synth
