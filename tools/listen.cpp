// Checks a recording of the game against its log of effects, and says which effects were not heard.
//
// Usage: quinmora-listen RECORDING.wav LOG SOUND_DIR START
// RECORDING is 16-bit mono at the game's rate. LOG holds lines "SECONDS effect sound/NAME", SECONDS on the
// clock of START, the moment at which the recording was started.

#include <fmt/core.h>

#include <fstream>

#include "listening/listening.h"

namespace {

Listening::Samples ReadRecording(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!SoundFile::Read(file)) {
    throw std::runtime_error(fmt::format("{} is no recording at the game's rate", path));
  }
  Listening::Samples samples;
  for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), 2);) samples.push_back(sample);
  return samples;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) {
    fmt::print(stderr, "Usage: {} RECORDING.wav LOG SOUND_DIR START\n", argv[0]);
    return 2;
  }
  const Listening::Samples recording = ReadRecording(argv[1]);
  std::ifstream log(argv[2]);
  const auto taps = Listening::ReadLog(log, std::stod(argv[4]));
  std::map<std::string, Listening::Samples> effects;
  for (const auto& [name, times] : taps) {
    auto samples = SoundFile::Load(std::string(argv[3]) + "/" + name + ".wav");
    if (!samples) throw std::runtime_error("no sound " + name);
    effects[name] = std::move(*samples);
  }

  const double offset = Listening::FindOffset(recording, effects, taps);
  fmt::print("In the recording, sounds lie {:.0f} ms from their times in the log.\n", 1000 * offset);
  std::size_t silent = 0;
  for (const auto& [name, times] : taps) {
    const Listening::Verdict verdict = Listening::Judge(recording, effects[name], times, offset);
    for (const double at : verdict.Silent) fmt::print("  {} at {:.3f} s is not heard\n", name, at);
    const auto delay = [&](double part) {
      return verdict.Delays.empty() ? 0 : 1000 * verdict.Delays[part * (verdict.Delays.size() - 1)];
    };
    fmt::print(
        "{:10} {:5} started, {:5} heard; delay {:.0f} to {:.0f} ms, median {:.0f}; likeness at least "
        "{:.2f}\n",
        name, verdict.Started, verdict.Heard, delay(0), delay(1), delay(0.5), verdict.Faintest);
    silent += verdict.Silent.size();
  }
  fmt::print("{:.0f} s recorded, {} effects silent.\n", double(recording.size()) / SoundFile::SampleRate,
             silent);
  return silent == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "quinmora-listen: {}\n", error.what());
  return 2;
}
