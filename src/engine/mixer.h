#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/sound_file.h"

// Sums whatever plays into one endless stream, which the device reads. One stream, opened once, cannot be
// lost between two taps as a stream made for each effect can; and it knows nothing of the device, so that
// what is heard can be checked without one.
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

  // The next samples of the stream: silence when nothing plays.
  void Mix(std::span<std::int16_t> out);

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
  std::vector<std::int16_t> musicPart_;
};
