/*
 * Reads WAV files from SOUND_DIR as plain samples and measures length, peak, loudness and the
 * smoothness of their ends. The table gives a file its use and least length, and the use picks the
 * checks: one-shot effects must start and end in silence, while music and looping effects must run
 * on from their last sample into their first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 32000;
constexpr int HeaderBytes = 44;

enum class Kind { Music, Effect, LoopingEffect };

struct Sound {
  std::string Name;
  Kind Use;
  double LeastSeconds;
};

const Sound Sounds[] = {
    {"music01", Kind::Music, 45},       {"music02", Kind::Music, 90},     {"battle", Kind::Music, 45},
    {"pk_fight", Kind::Effect, 0.3},    {"pk_fight2", Kind::Effect, 0.3}, {"pk_fight3", Kind::Effect, 0.3},
    {"click", Kind::Effect, 0.05},      {"tip", Kind::Effect, 0.5},       {"reward", Kind::Effect, 0.5},
    {"pill", Kind::Effect, 0.5},        {"equip", Kind::Effect, 0.3},     {"lesson", Kind::Effect, 0.5},
    {"inject", Kind::LoopingEffect, 2},
};

// Takes what follows the header as 16-bit samples of one channel, scaled to -1..1. A file that
// cannot be opened gives an empty list, which then fails the length check.
std::vector<double> Load(const std::string& name) {
  std::ifstream file(SOUND_DIR "/" + name + ".wav", std::ios::binary);
  file.ignore(HeaderBytes);
  std::vector<double> samples;
  for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    samples.push_back(sample / 32768.0);
  }
  return samples;
}

// Mean power relative to full scale: a steady 0.05 gives 10 * log10(0.0025), about -26. An empty
// span would divide zero by zero.
double Decibels(std::span<const double> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / samples.size());
}

// A click is a sharp corner in the wave: this is the sharpest within `samples`.
double SharpestCorner(std::span<const double> samples) {
  double sharpest = 0;
  for (std::size_t i = 2; i < samples.size(); ++i) {
    // The second difference is 0 on a straight slope such as 0.1, 0.2, 0.3, while a jump 0, 0, 0.5
    // gives 0.5.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  }
  return sharpest;
}

TEST(Sounds, AreLongEnoughEvenlyLoudAndFreeOfClicks) {
  for (const auto& [name, use, least_seconds] : Sounds) {
    SCOPED_TRACE(name);
    const std::vector<double> samples = Load(name);
    const std::span all(samples);
    // Fatal, since the checks below read the first and last samples.
    ASSERT_GE(all.size(), least_seconds * SampleRate);
    EXPECT_LT(std::max(std::ranges::max(all), -std::ranges::min(all)), 0.9);

    if (use == Kind::Music) {
      EXPECT_NEAR(Decibels(all), -26, 1);
    } else {
      EXPECT_GT(Decibels(all.first(std::min<std::size_t>(all.size(), SampleRate / 4))), -25);
    }

    if (use == Kind::Effect) {
      EXPECT_NEAR(all.front(), 0, 0.001);
      EXPECT_NEAR(all.back(), 0, 0.001);
    } else {
      // The last two samples and the first two, in the order a loop plays them. The join may be
      // little sharper than the last 10 ms of the sound itself.
      const double seam[] = {all.rbegin()[1], all.back(), all[0], all[1]};
      EXPECT_LE(SharpestCorner(seam), 1.5 * SharpestCorner(all.last(SampleRate / 100)));
    }
  }
}

}  // namespace
