#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

#include "engine/sound_file.h"

// Compares a recording of the game with its log of effects: every effect that the game started must be heard,
// where the recording holds that effect's own wave.
namespace Listening {

using SoundFile::Samples;

// The times at which each effect started, in seconds from `start`, read from lines "SECONDS effect
// sound/NAME". Starts of one effect closer than a frame sound as one.
std::map<std::string, std::vector<double>> ReadLog(std::istream& log, double start);

struct Verdict {
  double Offset = 0;  // of the recording's clock from the log's
  int Started = 0;
  int Heard = 0;
  std::vector<double> Silent;  // the times of those not heard
  std::vector<double> Delays;  // of those heard, after the offset, in order
  double Faintest = 1;         // the least likeness among those heard
};

// The recording begins only when the first sound reaches the server, so the two clocks differ by a constant,
// which the first clear sounds tell. Throws when none is clear.
double FindOffset(const Samples& recording, const std::map<std::string, Samples>& effects,
                  const std::map<std::string, std::vector<double>>& taps);

Verdict Judge(const Samples& recording, const Samples& effect, const std::vector<double>& taps,
              double offset);

}  // namespace Listening
