#include "synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/random.h"

namespace Synth {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Turn = 2 * Pi;
constexpr double Step = 1.0 / SampleRate;
// Leaves room below half the sample rate, so that no overtone folds back out of tune.
constexpr double HighestOvertone = 0.4 * SampleRate;

// Rises smoothly from 0 to 1 while `time` goes from 0 to `length`.
double Ease(double time, double length) {
  if (time >= length) return 1;
  if (time <= 0) return 0;
  const double x = time / length;
  return x * x * (3 - 2 * x);
}

// A player lets the note settle before shaking it.
double Shake(double time) { return Ease(time - 0.18, 0.5) * std::sin(Turn * 5.2 * time); }

double PitchAt(const Note& note, double time) {
  const double pitch = std::lerp(note.From, note.To, Ease(time - note.GlideStart, note.GlideLength));
  return note.Vibrato ? pitch * (1 + 0.012 * Shake(time)) : pitch;
}

// Samples `wave(time)`, fading in over `attack` and out over the last `release` seconds.
Samples Shape(double length, double attack, double release, auto wave) {
  Samples samples(SampleCount(length));
  for (double time = 0; double& sample : samples) {
    sample = wave(time) * Ease(time, attack) * Ease(length - time, release);
    time += Step;
  }
  return samples;
}

// Noise around a pitch, about equally loud whatever the band; a width of 1 is an octave or so.
class Hiss {
 public:
  double Next(double pitch, double width) {
    const double tuning = 2 * std::sin(Pi * std::min(pitch, SampleRate / 6.0) * Step);
    low_ += tuning * band_;
    band_ += tuning * (Random::Range(-1.0f, 1.0f) - low_ - width * band_);
    return band_ * std::sqrt(width / tuning);
  }

 private:
  double low_ = 0;
  double band_ = 0;
};

// The harmonics of one pitch, which may move from sample to sample.
class Harmonics {
 public:
  double Next(double pitch, const std::vector<double>& levels) {
    phase_ += Turn * pitch * Step;
    // Each harmonic follows from the two below it, which saves a sine apiece.
    const double twice_cosine = 2 * std::cos(phase_);
    double below = 0, harmonic = std::sin(phase_), sum = 0;
    for (const double level : levels) {
      sum += level * harmonic;
      below = std::exchange(harmonic, twice_cosine * harmonic - below);
    }
    return sum;
  }

 private:
  double phase_ = 0;
};

// Plucked near the bridge and left to ring: bright at first, mellow as the overtones die.
Samples Zither(const Note& note) {
  const double pluck_point = Random::Range(0.11f, 0.15f);
  const double ring = std::clamp(std::sqrt(220 / note.To), 0.4, 1.3);
  const double brightness = 3800 * note.Force;
  std::vector<double> levels, decays;
  for (int n = 1; n <= 28 && n * std::max(note.From, note.To) < HighestOvertone; ++n) {
    const double overtone = n * note.From;
    levels.push_back(std::sin(Pi * n * pluck_point) / std::pow(n, 1.25) /
                     std::hypot(1, overtone / brightness));
    decays.push_back(std::exp(-Step * (1 / ring + 0.22 * (n - 1) + overtone / 1400)));
  }
  Harmonics string;
  Hiss nail;
  const double length = std::min(note.Length * 3 + 0.8, 4.5);
  return Shape(length, 0.002, length / 2, [&](double time) {
    for (std::size_t n = 0; n < levels.size(); ++n) levels[n] *= decays[n];
    const double pluck = Ease(0.08 - time, 0.08);
    const double scrape = time < 0.015 ? 0.12 * nail.Next(2400, 0.8) * Ease(0.015 - time, 0.015) : 0;
    return string.Next(PitchAt(note, time), levels) * (1 + 0.5 * pluck) + scrape;
  });
}

// Bamboo: a hollow tone that swells, with breath around it and a puff as it starts.
Samples Flute(const Note& note) {
  const std::vector<double> levels{1, 0.26, 0.2, 0.05, 0.04, 0.012};
  Harmonics pipe;
  Hiss edge, breath;
  const double length = note.Length + 0.07;
  return Shape(length, std::min(0.07, length / 4), std::min(0.3, length / 2.5), [&](double time) {
    const double pitch = PitchAt(note, time);
    const double swell = 0.75 + 0.25 * std::sin(Pi * time / length) + (note.Vibrato ? 0.08 * Shake(time) : 0);
    const double air = 0.16 * edge.Next(pitch, 0.06) + 0.11 * breath.Next(pitch * 3, 0.7);
    return 0.36 * swell * (pipe.Next(pitch, levels) + air * (1 + 2.5 * Ease(0.12 - time, 0.12)));
  });
}

// One way in which a struck thing rings: a multiple of its pitch, and the seconds it takes to fade.
struct Mode {
  double Ratio, Level, Decay;
};

struct Strike {
  double Noise, NoisePitch, NoiseDecay;
  // A skin is stretched by the blow, so it starts sharp by this share.
  double Stretch = 0;
};

Samples Struck(const Note& note, const Strike& strike, std::initializer_list<Mode> modes) {
  const double length = 6 * std::ranges::max(modes, {}, &Mode::Decay).Decay;
  Hiss hiss;
  double phase = 0;
  return Shape(length, 0.001, length / 3, [&](double time) {
    const double pitch = PitchAt(note, time);
    phase += Turn * Step * pitch * (1 + strike.Stretch * std::exp(-time / 0.025));
    double sum = strike.Noise * hiss.Next(strike.NoisePitch, 0.9) * std::exp(-time / strike.NoiseDecay);
    for (const Mode& mode : modes) {
      if (mode.Ratio * pitch > HighestOvertone) continue;
      sum += mode.Level * std::sin(mode.Ratio * phase) * std::exp(-time / mode.Decay);
    }
    return sum;
  });
}

Samples Drum(const Note& note) {
  return Struck(note, {0.35, 700, 0.018, 0.5},
                {{1, 0.7, 0.17}, {1.59, 0.4, 0.1}, {2.14, 0.3, 0.07}, {2.65, 0.2, 0.05}, {3.6, 0.12, 0.03}});
}

Samples Wood(const Note& note) {
  return Struck(note, {0.15, 1800, 0.003}, {{1, 0.8, 0.022}, {1.72, 0.25, 0.011}, {2.9, 0.12, 0.006}});
}

Samples Bell(const Note& note) {
  return Struck(note, {0.04, 4000, 0.003},
                {{1, 0.5, 0.36}, {1.003, 0.15, 0.3}, {2, 0.12, 0.22}, {2.76, 0.14, 0.13}, {5.4, 0.06, 0.05}});
}

Samples Blade(const Note& note) {
  return Struck(note, {0.7, 4200, 0.02},
                {{1, 0.3, 0.1},
                 {1.47, 0.3, 0.14},
                 {1.49, 0.2, 0.12},
                 {2.09, 0.25, 0.09},
                 {2.83, 0.2, 0.08},
                 {3.71, 0.14, 0.05},
                 {5.12, 0.1, 0.03}});
}

Samples Gust(const Note& note) {
  Hiss air;
  return Shape(note.Length, note.Length / 2, note.Length / 2,
               [&](double time) { return 0.5 * air.Next(PitchAt(note, time), 0.3); });
}

Samples Glow(const Note& note) {
  const std::vector<double> levels{0.3, 0.07, 0.02};
  Harmonics tone;
  return Shape(note.Length, note.Length / 2, note.Length / 2,
               [&](double time) { return tone.Next(PitchAt(note, time), levels); });
}

constexpr std::pair<std::string_view, Instrument> Instruments[] = {
    {"zither", Zither}, {"flute", Flute}, {"drum", Drum}, {"wood", Wood},
    {"bell", Bell},     {"blade", Blade}, {"gust", Gust}, {"glow", Glow},
};

}  // namespace

Instrument FindInstrument(std::string_view name) {
  for (const auto& [known, instrument] : Instruments) {
    if (known == name) return instrument;
  }
  return nullptr;
}

}  // namespace Synth
