#pragma once

#include <istream>
#include <vector>

#include "synth/instruments.h"

namespace Synth {

struct Cue {
  double Start;
  double Gain;
  Instrument Player;
  Note Sound;
};

struct Score {
  std::vector<Cue> Cues;
  double LoopSeconds = 0;  // 0 for a sound that plays once
  double Room = 0;
  double Loudness = -15;
};

// Reads the notation of assets/sound/README.md. Throws std::runtime_error naming the faulty line.
Score ReadScore(std::istream& text);

}  // namespace Synth
