/*
 * Renders a score to samples at its wanted loudness. Mix adds up the cues, lets the room ring on
 * after them, then either folds that tail into the start of a loop or trims it, and scales the
 * result last, since both steps change level and peak.
 */
#include "synth/mix.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

constexpr double ReverbSeconds = 1.7;
constexpr double CeilingDecibels = -1.5;
constexpr double InaudibleDecibels = -54;

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Samples& samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

Samples Perform(const Score& score) {
  Samples mix;
  for (const Cue& cue : score.Cues) {
    const Samples note = cue.Player(cue.Sound);
    const std::size_t start = SampleCount(cue.Start);
    // Grows only when a note ends later than all before it, so cues may come in any order and
    // overlap.
    mix.resize(std::max(mix.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) mix[start + i] += cue.Gain * note[i];
  }
  return mix;
}

// Echoes between walls of unrelated distances, each duller than the last, then smeared together.
void AddRoom(Samples& samples, double share) {
  samples.resize(samples.size() + SampleCount(1.5 * ReverbSeconds));
  Samples room(samples.size());
  for (const std::size_t delay : {863, 977, 1103, 1217, 1361, 1499, 1637, 1789}) {
    // Makes an echo fall by 60 dB in ReverbSeconds, whatever the wall's distance: at 863 samples
    // of 54400, each pass loses 0.95 dB, a factor of about 0.9.
    const double feedback = Amplitude(-60.0 * delay / SampleCount(ReverbSeconds));
    Samples wall(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      double& echo = wall[i % delay];
      // A low-pass filter: 0.6 of the echo and 0.4 of the previous output. Being inside the
      // feedback, it takes off more treble on each pass.
      dulled = std::lerp(dulled, echo, 0.6);
      room[i] += dulled / 4;
      echo = samples[i] + feedback * dulled;
    }
  }
  for (const std::size_t delay : {379, 241, 149, 61}) {
    Samples smear(delay);
    for (std::size_t i = 0; i < room.size(); ++i) {
      // The slot holds what was stored `delay` samples ago and must be read before it is
      // overwritten. Together these lines form an all-pass filter, which spreads echoes in time
      // but leaves the balance of pitches alone.
      const double held = smear[i % delay];
      smear[i % delay] = room[i] + 0.6 * held;
      room[i] = held - 0.6 * smear[i % delay];
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += share * room[i];
}

// What still rings at the end is heard over the beginning, just as if the piece were played again.
void WrapTail(Samples& samples, std::size_t length) {
  // A tail longer than the loop wraps more than once: with a length of 100, samples 100 and 200
  // both land on 0.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimTail(Samples& samples) {
  const double floor = Peak(samples) * Amplitude(InaudibleDecibels);
  while (std::abs(samples.back()) < floor) samples.pop_back();
  const std::size_t fade = samples.size() / 8;
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

// The root mean square of the loudest run of `window` samples.
double Level(const Samples& samples, std::size_t window) {
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window, which saves summing each run afresh.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

}  // namespace

Samples Mix(const Score& score) {
  Samples samples = Perform(score);
  AddRoom(samples, score.Room);
  const bool loops = score.LoopSeconds > 0;
  if (loops) {
    WrapTail(samples, SampleCount(score.LoopSeconds));
  } else {
    TrimTail(samples);
  }
  const double level = Level(samples, loops ? samples.size() : SampleCount(0.1));
  // The smaller gain wins. For a target of 0.1, a level of 0.05 asks for 2, but a peak of 0.5
  // allows just 0.84 / 0.5 = 1.68.
  const double gain = std::min(Amplitude(score.Loudness) / level, Amplitude(CeilingDecibels) / Peak(samples));
  for (double& sample : samples) sample *= gain;
  return samples;
}

}  // namespace Synth
