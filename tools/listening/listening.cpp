#include "listening/listening.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Listening {
namespace {

using SoundFile::SampleRate;

constexpr double Onset = 0.030;       // seconds of each effect that are compared
constexpr double SameMoment = 0.030;  // starts closer than this sound as one
constexpr double Likeness = 0.8;      // of the wave to the effect, 1 for the same shape

constexpr double Search[] = {-5.0, 1.0};
constexpr std::size_t Calibrations = 20;
constexpr double Clear = 0.85;
constexpr double Bin = 0.010;

// Around the offset, a sound may come a little early, or late by a slow frame and the device's buffer.
constexpr double Window[] = {-0.050, 0.500};
// The window reaches at least so late, even where the next tap comes sooner: the effects' stream may hold a
// sound for 100 ms.
constexpr double ShortestReach = 0.150;

struct Heard {
  double Likeness = 0;
  double Delay = 0;
};

// A sound begins where the recording grows louder: a steady note of the same pitch is not an effect.
bool Begins(const Samples& recording, long start, std::size_t length, double energy) {
  constexpr double Louder = 2;
  double before = 0;
  for (long i = std::max(0L, start - long(length)); i < start; ++i)
    before += double(recording[i]) * recording[i];
  return energy >= Louder * before;
}

// How like the effect's start the recording is at each place within the window, where a sound begins.
template <typename Each>
void Compare(const Samples& recording, const Samples& effect, double at, const double (&window)[2],
             Each each) {
  const auto length = std::min<std::size_t>(effect.size(), Onset * SampleRate);
  double effectEnergy = 0;
  for (std::size_t i = 0; i < length; ++i) effectEnergy += double(effect[i]) * effect[i];
  const auto from = static_cast<long>((at + window[0]) * SampleRate);
  const auto to = static_cast<long>((at + window[1]) * SampleRate);
  for (long start = std::max(0L, from); start <= to && start + long(length) <= long(recording.size());
       ++start) {
    double product = 0;
    double energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double sample = recording[start + i];
      product += sample * effect[i];
      energy += sample * sample;
    }
    const double likeness = energy > 0 ? product / std::sqrt(energy * effectEnergy) : 0;
    each(Heard{likeness, double(start) / SampleRate - at},
         [&] { return Begins(recording, start, length, energy); });
  }
}

// The best likeness within the window.
Heard Listen(const Samples& recording, const Samples& effect, double at, const double (&window)[2]) {
  Heard best;
  Compare(recording, effect, at, window, [&](const Heard& here, auto begins) {
    if (here.Likeness > best.Likeness && begins()) best = here;
  });
  return best;
}

// The delays, in steps of a bin, at which the effect is clearly heard within the window: each counts once.
std::set<long> ClearDelays(const Samples& recording, const Samples& effect, double at,
                           const double (&window)[2]) {
  std::set<long> bins;
  Compare(recording, effect, at, window, [&](const Heard& here, auto begins) {
    if (here.Likeness >= Clear && begins()) bins.insert(std::lround(here.Delay / Bin));
  });
  return bins;
}

}  // namespace

std::map<std::string, std::vector<double>> ReadLog(std::istream& log, double start) {
  std::map<std::string, std::vector<double>> taps;
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    double seconds = 0;
    std::string kind, path;
    if (!(words >> seconds >> kind >> path) || kind != "effect") continue;
    std::vector<double>& times = taps[path.substr(path.find('/') + 1)];
    if (times.empty() || seconds - start - times.back() > SameMoment) times.push_back(seconds - start);
  }
  return taps;
}

double FindOffset(const Samples& recording, const std::map<std::string, Samples>& effects,
                  const std::map<std::string, std::vector<double>>& taps) {
  // The true difference is the one on which most taps agree; another sound of the same kind may lie nearer.
  std::map<long, int> agreeing;
  for (const auto& [name, times] : taps) {
    for (std::size_t tap = 0; tap < std::min(times.size(), Calibrations); ++tap) {
      for (const long bin : ClearDelays(recording, effects.at(name), times[tap], Search)) ++agreeing[bin];
    }
  }
  if (agreeing.empty()) throw std::runtime_error("no effect is clearly heard anywhere");
  const auto most = std::ranges::max_element(agreeing, {}, [](const auto& bin) { return bin.second; });
  return most->first * Bin;
}

Verdict Judge(const Samples& recording, const Samples& effect, const std::vector<double>& taps,
              double offset) {
  const double recorded = double(recording.size()) / SampleRate;
  Verdict verdict{offset};
  // Each sound is one tap's, and the window of a tap ends where the next one's sound may begin: the next
  // sound of the effect, however clear, is not this one's.
  double heardUntil = -1e9;
  for (std::size_t tap = 0; tap < taps.size(); ++tap) {
    const double at = taps[tap];
    if (at + offset + Window[1] > recorded) continue;
    ++verdict.Started;
    const double next = tap + 1 < taps.size() ? taps[tap + 1] - at + Window[0] : Window[1];
    // Empty when the last sound heard lies beyond it: then nothing is heard.
    const double window[] = {std::max(Window[0], heardUntil - at - offset),
                             std::min(Window[1], std::max(next, ShortestReach))};
    const Heard sound = Listen(recording, effect, at + offset, window);
    if (sound.Likeness < Likeness) {
      verdict.Silent.push_back(at);
      continue;
    }
    heardUntil = at + offset + sound.Delay + SameMoment;
    ++verdict.Heard;
    verdict.Delays.push_back(sound.Delay);
    verdict.Faintest = std::min(verdict.Faintest, sound.Likeness);
  }
  std::ranges::sort(verdict.Delays);
  return verdict;
}

}  // namespace Listening
