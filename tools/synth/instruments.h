#pragma once

#include <string_view>
#include <vector>

namespace Synth {

constexpr int SampleRate = 32000;
using Samples = std::vector<double>;

constexpr int SampleCount(double seconds) { return static_cast<int>(seconds * SampleRate + 0.5); }

// One sounding of an instrument. Pitches are in hertz, times in seconds.
struct Note {
  double Length = 0;
  double Force = 1;
  double From = 0;
  double To = 0;
  double GlideStart = 0;
  double GlideLength = 0;
  bool Vibrato = false;
};

// What it returns starts and ends in silence, and may ring on past the note's length.
using Instrument = Samples (*)(const Note&);

// Null for an unknown name.
Instrument FindInstrument(std::string_view name);

}  // namespace Synth
