#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/sound_file.h"

// Sums the effects and loops into one stream, and gives the music its own; the device reads both. A stream
// opened once cannot be lost between two taps as a stream made for each effect can; and the mixer knows
// nothing of the device, so that what is heard can be checked without one.
class Mixer {
 public:
  using Clip = std::shared_ptr<const SoundFile::Samples>;

  // A fourth of the same effect cuts the oldest short.
  static constexpr std::size_t VoicesPerEffect = 3;

  // Effects overlap, also with themselves.
  void PlayEffect(const Clip& clip);

  // Repeats until stopped; starting one that plays changes nothing.
  void StartLoop(const Clip& clip);
  void StopLoops();

  // Replaces the music, which repeats; muted, it goes on unheard.
  void PlayMusic(std::optional<SoundFile::Stream> music);
  void MuteMusic(bool muted) { musicMuted_ = muted; }

  void Clear();

  // The next samples of the effects and loops. When none plays it writes nothing and says so, so that the
  // device can hold silence until one starts.
  bool MixEffects(std::span<std::int16_t> out);

  // The next samples of the music: silence when there is none, or while it is muted.
  void MixMusic(std::span<std::int16_t> out);

  std::size_t Voices() const { return voices_.size(); }

 private:
  struct Voice {
    Clip Sound;
    std::size_t Next = 0;
    bool Loops = false;
  };

  std::vector<Voice> voices_;  // oldest first
  std::optional<SoundFile::Stream> music_;
  bool musicMuted_ = false;
  std::vector<std::int32_t> sum_;
};
