// Checks a recording of the game against its log of effects: every effect that the game started must be
// heard, where the recording holds that effect's own wave.
//
// Usage: quinmora-listen RECORDING.wav LOG SOUND_DIR START
// RECORDING is 16-bit mono at the game's rate. LOG holds lines "SECONDS effect sound/NAME", SECONDS on the
// clock of START, the moment the recording began.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/sound_file.h"

namespace {

using SoundFile::SampleRate;
using SoundFile::Samples;

constexpr double Onset = 0.030;       // seconds of each effect that are compared
constexpr double SameMoment = 0.030;  // taps closer than this sound as one
constexpr double Likeness = 0.8;      // of the wave to the effect, 1 for the same shape

// The log's clock and the recording's differ by a constant, which the first clear sounds tell: the
// recording begins only when the first sound reaches the server.
constexpr double Search[] = {-5.0, 1.0};
constexpr std::size_t Calibrations = 20;
constexpr double Clear = 0.85;

// Around that difference, a sound may come a little early, or late by a slow frame and the device's buffer.
constexpr double Window[] = {-0.050, 0.500};

struct Heard {
  double Likeness = 0;
  double Delay = 0;
};

// The best likeness of the effect's start to the recording within the window.
Heard Listen(const Samples& recording, const Samples& effect, double at, const double (&window)[2]) {
  const auto length = std::min<std::size_t>(effect.size(), Onset * SampleRate);
  double effectEnergy = 0;
  for (std::size_t i = 0; i < length; ++i) effectEnergy += double(effect[i]) * effect[i];
  const auto from = static_cast<long>((at + window[0]) * SampleRate);
  const auto to = static_cast<long>((at + window[1]) * SampleRate);
  Heard best;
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
    if (likeness > best.Likeness) best = {likeness, double(start) / SampleRate - at};
  }
  return best;
}

Samples ReadRecording(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!SoundFile::Read(file))
    throw std::runtime_error(fmt::format("{} is no recording at the game's rate", path));
  Samples samples;
  for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), 2);) samples.push_back(sample);
  return samples;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) {
    fmt::print(stderr, "Usage: {} RECORDING.wav LOG SOUND_DIR START\n", argv[0]);
    return 2;
  }
  const Samples recording = ReadRecording(argv[1]);
  const double start = std::stod(argv[4]);
  std::map<std::string, Samples> effects;
  std::map<std::string, std::vector<double>> taps;
  std::ifstream log(argv[2]);
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    double seconds = 0;
    std::string kind, path;
    if (!(words >> seconds >> kind >> path) || kind != "effect") continue;
    path = path.substr(path.find('/') + 1);
    if (!effects.contains(path)) {
      auto samples = SoundFile::Load(std::string(argv[3]) + "/" + path + ".wav");
      if (!samples) throw std::runtime_error("no sound " + path);
      effects[path] = std::move(*samples);
    }
    std::vector<double>& times = taps[path];
    if (times.empty() || seconds - start - times.back() > SameMoment) times.push_back(seconds - start);
  }

  std::vector<double> clear;
  for (const auto& [name, times] : taps) {
    for (std::size_t tap = 0; tap < std::min(times.size(), Calibrations); ++tap) {
      const Heard sound = Listen(recording, effects[name], times[tap], Search);
      if (sound.Likeness >= Clear) clear.push_back(sound.Delay);
    }
  }
  if (clear.empty()) throw std::runtime_error("no effect is clearly heard anywhere");
  std::ranges::nth_element(clear, clear.begin() + clear.size() / 2);
  const double offset = clear[clear.size() / 2];
  fmt::print("The log's clock is {:.0f} ms behind the recording's.\n", 1000 * offset);

  const double recorded = double(recording.size()) / SampleRate;
  int silent = 0;
  for (const auto& [name, times] : taps) {
    std::vector<double> delays;
    int heard = 0, late = 0;
    double faintest = 1;
    for (const double at : times) {
      if (at + offset + Window[1] > recorded) {
        ++late;
        continue;
      }
      const Heard sound = Listen(recording, effects[name], at + offset, Window);
      if (sound.Likeness >= Likeness) {
        ++heard;
        delays.push_back(sound.Delay);
        faintest = std::min(faintest, sound.Likeness);
      } else {
        ++silent;
        fmt::print("  {} at {:.3f} s is not heard (likeness {:.2f})\n", name, at, sound.Likeness);
      }
    }
    std::ranges::sort(delays);
    const auto delayAt = [&](double part) {
      return delays.empty() ? 0 : 1000 * delays[part * (delays.size() - 1)];
    };
    fmt::print(
        "{:10} {:5} started, {:5} heard, {} silent, {} after the end; delay {:.0f} to {:.0f} ms, median "
        "{:.0f}; likeness at least {:.2f}\n",
        name, times.size() - late, heard, times.size() - late - heard, late, delayAt(0), delayAt(1),
        delayAt(0.5), faintest);
  }
  fmt::print("{:.0f} s recorded, {} effects silent.\n", recorded, silent);
  return silent == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "quinmora-listen: {}\n", error.what());
  return 2;
}
