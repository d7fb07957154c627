/*
 * Keeps a list of playing voices, each a shared clip with its own read position. Starting a sound
 * just adds a voice; MixEffects reads the samples, sums them and drops finished effects. Music
 * runs apart, from a single stream.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <limits>

void Mixer::PlayEffect(const Clip& clip) {
  if (!clip || clip->empty()) return;
  const auto same = [&](const Voice& voice) { return voice.Sound == clip && !voice.Loops; };
  if (std::ranges::count_if(voices_, same) >= static_cast<std::ptrdiff_t>(VoicesPerEffect)) {
    // New voices go to the back, so the first match is the oldest.
    voices_.erase(std::ranges::find_if(voices_, same));
  }
  voices_.push_back({clip});
}

void Mixer::StartLoop(const Clip& clip) {
  // An empty loop would make MixEffects wrap to 0 and read past its end.
  if (!clip || clip->empty()) return;
  if (std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.Sound == clip && voice.Loops; }))
    return;
  voices_.push_back({clip, 0, true});
}

void Mixer::StopLoops() {
  std::erase_if(voices_, [](const Voice& voice) { return voice.Loops; });
}

void Mixer::PlayMusic(std::optional<SoundFile::Stream> music) { music_ = std::move(music); }

// Muting is kept, so it also holds for the next music.
void Mixer::Clear() {
  voices_.clear();
  music_.reset();
}

bool Mixer::MixEffects(std::span<std::int16_t> out) {
  if (voices_.empty()) return false;
  sum_.assign(out.size(), 0);
  for (Voice& voice : voices_) {
    const SoundFile::Samples& samples = *voice.Sound;
    for (std::int32_t& sum : sum_) {
      // Wrapping before the read lets a loop of 3 samples fill 5 as 0, 1, 2, 0, 1.
      if (voice.Next == samples.size()) {
        if (!voice.Loops) break;
        voice.Next = 0;
      }
      sum += samples[voice.Next++];
    }
  }
  std::erase_if(voices_,
                [](const Voice& voice) { return !voice.Loops && voice.Next == voice.Sound->size(); });
  // Clamped once all voices are in: 30000 + 10000 gives 32767, not a wrapped negative.
  std::ranges::transform(sum_, out.begin(), [](std::int32_t sum) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(sum, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
  });
  return true;
}

void Mixer::MixMusic(std::span<std::int16_t> out) {
  if (!music_) {
    std::ranges::fill(out, 0);
    return;
  }
  music_->Fill(out);
  if (musicMuted_) std::ranges::fill(out, 0);
}
