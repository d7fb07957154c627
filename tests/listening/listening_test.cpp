#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "listening/listening.h"

namespace {

using Listening::Samples;
constexpr int Rate = SoundFile::SampleRate;

// A struck note that dies away, as the game's effects do.
Samples Strike(double hertz, double seconds, double loudness) {
  Samples samples(static_cast<std::size_t>(seconds * Rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / Rate;
    samples[i] =
        static_cast<std::int16_t>(loudness * 32767 * std::exp(-40 * t) * std::sin(2 * M_PI * hertz * t));
  }
  return samples;
}

struct Sound {
  double At = 0;  // when it was heard, on the log's clock
  const Samples* Wave = nullptr;
};

// Music of slow notes and a little noise, with each sound mixed in where it was heard. The recording begins
// `late` seconds after the log's zero.
Samples Record(const std::vector<Sound>& heard, double late, double seconds) {
  std::mt19937 chance(3);
  std::normal_distribution<double> noise(0, 300);
  std::vector<double> sum(static_cast<std::size_t>(seconds * Rate));
  for (std::size_t i = 0; i < sum.size(); ++i) {
    const double t = double(i) / Rate;
    sum[i] = 2500 * std::sin(2 * M_PI * (220 + 110 * std::floor(t)) * t) + noise(chance);
  }
  for (const auto& [at, wave] : heard) {
    const auto start = static_cast<std::size_t>((at - late) * Rate);
    for (std::size_t i = 0; i < wave->size() && start + i < sum.size(); ++i) sum[start + i] += (*wave)[i];
  }
  Samples recording(sum.size());
  for (std::size_t i = 0; i < sum.size(); ++i)
    recording[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768.0, 32767.0));
  return recording;
}

// The same click wherever it was heard.
Samples Record(const Samples& click, const std::vector<double>& heard, double late, double seconds) {
  std::vector<Sound> sounds;
  for (const double at : heard) sounds.push_back({at, &click});
  return Record(sounds, late, seconds);
}

TEST(Listening, FindsTheRecordingsStartAndEveryEffectThatWasNotHeard) {
  const Samples click = Strike(660, 0.3, 0.5);
  std::ostringstream log;
  const double start = 1000;
  std::vector<double> started, heard;
  for (int tap = 0; tap < 12; ++tap) {
    const double at = 3 + 0.9 * tap + 0.37 * (tap % 3);  // a player's taps come unevenly
    log << start + at << " effect sound/click\n";
    // A doubled tap sounds once.
    if (tap == 5) log << start + at + 0.01 << " effect sound/click\n";
    started.push_back(at);
    // Heard a little late, once much later behind a slow frame, and not at all at the 4th and the 10th.
    if (tap != 3 && tap != 9) heard.push_back(at + (tap == 6 ? 0.4 : 0.02 + 0.002 * (tap % 3)));
  }
  log << start + 5 << " loop sound/inject\nnot a line of the log\n";
  constexpr double Late = 2.1;
  const Samples recording = Record(click, heard, Late, 20);

  std::istringstream lines(log.str());
  const auto taps = Listening::ReadLog(lines, start);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps.at("click").size(), started.size());

  const double offset = Listening::FindOffset(recording, {{"click", click}}, taps);
  EXPECT_NEAR(offset, -Late + 0.02, 0.015);
  const Listening::Verdict verdict = Listening::Judge(recording, click, taps.at("click"), offset);
  EXPECT_EQ(verdict.Started, 12);
  EXPECT_EQ(verdict.Heard, 10);
  ASSERT_EQ(verdict.Silent.size(), 2u);
  EXPECT_NEAR(verdict.Silent[0], started[3], 1e-6);
  EXPECT_NEAR(verdict.Silent[1], started[9], 1e-6);
}

// Within the half second that a sound may be late, the next of the same effect may lie as well: a tap is
// heard only by its own sound, however much clearer the next one is, and one that made none is not heard.
TEST(Listening, TakesEachSoundForItsOwnTapAndNotForTheNext) {
  const Samples click = Strike(660, 0.3, 0.5);
  // Every other is faint under the music, and the next then the likelier.
  const Samples faint = Strike(660, 0.3, 0.25);
  const double start = 1000;
  for (const int silent : {-1, 6}) {
    SCOPED_TRACE(silent);
    std::ostringstream log;
    std::vector<double> heard;
    std::vector<Sound> sounds;
    for (int tap = 0; tap < 16; ++tap) {
      const double at = 3 + 0.75 * tap + (tap % 2 ? 0 : 0.3);  // 0.45 s before every other next one
      log << start + at << " effect sound/click\n";
      heard.push_back(at + 0.04);
      if (tap != silent) sounds.push_back({heard.back(), tap % 2 ? &click : &faint});
    }
    std::istringstream lines(log.str());
    const auto taps = Listening::ReadLog(lines, start);
    const Listening::Verdict verdict = Listening::Judge(Record(sounds, 0, 20), click, taps.at("click"), 0);
    EXPECT_EQ(verdict.Started, 16);
    if (silent < 0) {
      EXPECT_EQ(verdict.Heard, 16);
      ASSERT_FALSE(verdict.Delays.empty());
      EXPECT_NEAR(verdict.Delays.front(), 0.04, 0.005);
      EXPECT_NEAR(verdict.Delays.back(), 0.04, 0.005);
    } else {
      EXPECT_EQ(verdict.Heard, 15);
      ASSERT_EQ(verdict.Silent.size(), 1u);
      EXPECT_NEAR(verdict.Silent[0], heard[6] - 0.04, 1e-6);
      EXPECT_NEAR(verdict.Delays.back(), 0.04, 0.005);
    }
  }
}

TEST(Listening, RefusesARecordingInWhichNothingIsClearlyHeard) {
  const Samples click = Strike(660, 0.3, 0.5);
  std::istringstream log("1003 effect sound/click\n1004 effect sound/click\n");
  const auto taps = Listening::ReadLog(log, 1000);
  EXPECT_THROW(Listening::FindOffset(Record(click, {}, 0, 8), {{"click", click}}, taps), std::runtime_error);
}

}  // namespace
