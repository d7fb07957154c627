/*
 * Checks the mixer by pulling samples from it as a sound device would, with effects and music read
 * apart, and the reader of WAV files with files written here byte by byte. Clips are short runs of
 * small numbers, so that each expected sum can be worked out by hand. Reading is what moves the
 * sounds on: no clock is involved, and a voice ends with the read that takes its last sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

#include "engine/mixer.h"
#include "support/temp_dir.h"

namespace {

using Samples = SoundFile::Samples;

Mixer::Clip ClipOf(Samples samples) { return std::make_shared<const Samples>(std::move(samples)); }

// The effects' next samples; nothing when none plays.
Samples Next(Mixer& mixer, std::size_t count) {
  // Filled with -1 so that a sample the mixer leaves unwritten shows up, even where silence is
  // expected.
  Samples out(count, -1);
  return mixer.MixEffects(out) ? out : Samples{};
}

// Music has no "nothing plays" answer: the whole buffer is filled, with zeros when there is none.
Samples NextMusic(Mixer& mixer, std::size_t count) {
  Samples out(count, -1);
  mixer.MixMusic(out);
  return out;
}

// Lowest byte first, as WAV wants it: 32000 in four bytes becomes 00 7D 00 00. At most four bytes,
// the width of the value.
void Put(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
}

// A WAV file as the synthesiser writes it, with an optional chunk of its own before the samples.
std::filesystem::path WriteWav(const std::filesystem::path& path, const Samples& samples, int rate = 32000,
                               int channels = 1, bool extraChunk = false) {
  std::ofstream file(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  file << "RIFF";
  // The size counts what follows it: 4 for "WAVE", 24 for the format chunk, 8 for the head of the
  // data and the samples, plus 12 for the extra chunk. Four samples give 44, or 56 with the chunk.
  Put(file, 36 + bytes + (extraChunk ? 12 : 0), 4);
  file << "WAVEfmt ";
  Put(file, 16, 4);
  Put(file, 1, 2);
  Put(file, channels, 2);
  Put(file, rate, 4);
  Put(file, rate * 2 * channels, 4);
  Put(file, 2 * channels, 2);
  Put(file, 16, 2);
  // The length is given because the text holds null bytes, at the first of which it would
  // otherwise end: a size of 4, then four bytes to be skipped.
  if (extraChunk) file << "LIST" << std::string("\4\0\0\0abcd", 8);
  file << "data";
  Put(file, bytes, 4);
  file.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return path;
}

TEST(Mixer, GivesNothingWithNoEffectToPlayAndSumsWhatOverlaps) {
  Mixer mixer;
  EXPECT_EQ(Next(mixer, 4), Samples{});
  EXPECT_EQ(mixer.Voices(), 0u);

  const Mixer::Clip click = ClipOf({1000, 30000, -30000, 7});
  mixer.PlayEffect(click);
  mixer.PlayEffect(click);
  mixer.PlayEffect(ClipOf({5, 5}));
  // Loud enough together to pass the limits of a sample, they are held at them.
  EXPECT_EQ(mixer.Voices(), 3u);
  // The first sample is 1000 + 1000 + 5; the second would be 60005 and the third -60000. Past the
  // end of the clips the read is filled with silence.
  EXPECT_EQ(Next(mixer, 6), (Samples{2005, 32767, -32768, 14, 0, 0}));
  EXPECT_EQ(mixer.Voices(), 0u);
  EXPECT_EQ(Next(mixer, 2), Samples{});
}

TEST(Mixer, AFourthOfTheSameEffectCutsTheOldestShort) {
  Mixer mixer;
  Samples rising(10);
  std::iota(rising.begin(), rising.end(), 1);
  const Mixer::Clip clip = ClipOf(rising);
  for (int voice = 0; voice < 4; ++voice) {
    mixer.PlayEffect(clip);
    // One sample is read after each start, so the voices are one step apart and can be told from
    // their sum.
    Next(mixer, 1);
  }
  // The first started at 1 and would be at 5: it is gone; the others are at 4, 3 and 2.
  EXPECT_EQ(mixer.Voices(), Mixer::VoicesPerEffect);
  // The braces hold one sample of the value 9, not nine samples.
  EXPECT_EQ(Next(mixer, 1), Samples{4 + 3 + 2});
}

TEST(Mixer, ALoopRepeatsAcrossReadsUntilStoppedAndStartsOnce) {
  Mixer mixer;
  const Mixer::Clip loop = ClipOf({1, 2, 3});
  mixer.StartLoop(loop);
  mixer.StartLoop(loop);
  // Had the second start added a voice, these would be 2, 4, 6, 2.
  EXPECT_EQ(Next(mixer, 4), (Samples{1, 2, 3, 1}));
  EXPECT_EQ(Next(mixer, 3), (Samples{2, 3, 1}));
  mixer.StopLoops();
  EXPECT_EQ(Next(mixer, 2), Samples{});
}

TEST(Mixer, MusicRepeatsAndGoesOnUnheardWhileMutedApartFromTheEffects) {
  const TempDir folder;
  Mixer mixer;
  EXPECT_EQ(NextMusic(mixer, 2), (Samples{0, 0}));
  mixer.PlayMusic(SoundFile::Stream::Open(WriteWav(folder.Path() / "music.wav", {1, 2, 3, 4, 5})));
  EXPECT_EQ(NextMusic(mixer, 7), (Samples{1, 2, 3, 4, 5, 1, 2}));
  EXPECT_EQ(Next(mixer, 1), Samples{});
  mixer.MuteMusic(true);
  mixer.PlayEffect(ClipOf({100}));
  // Samples 3 and 4 go by unheard here, so the music comes back at 5 and not at 3.
  EXPECT_EQ(NextMusic(mixer, 2), (Samples{0, 0}));
  EXPECT_EQ(Next(mixer, 2), (Samples{100, 0}));
  mixer.MuteMusic(false);
  EXPECT_EQ(NextMusic(mixer, 2), (Samples{5, 1}));
  mixer.PlayMusic(std::nullopt);
  EXPECT_EQ(NextMusic(mixer, 1), Samples{0});
}

// Over hours of taps, music switches, ads and loops, every effect is heard from its first sample, and
// the voices stay few.
TEST(Mixer, EveryEffectIsHeardOverALongSession) {
  const TempDir folder;
  Mixer mixer;
  const std::vector<Mixer::Clip> effects = {ClipOf(Samples(15284, 300)), ClipOf(Samples(59000, 200)),
                                            ClipOf(Samples(27000, 100))};
  const Mixer::Clip loop = ClipOf(Samples(128000, 1));
  const std::filesystem::path music = WriteWav(folder.Path() / "music.wav", Samples(64000, 0));
  // A fixed seed, so a failing step comes again at the same number.
  std::mt19937 chance(14);
  constexpr std::size_t Block = 640;  // 20 ms

  for (int step = 0; step < 200'000; ++step) {
    switch (chance() % 6) {
      case 0: mixer.PlayMusic(SoundFile::Stream::Open(music)); break;
      case 1: mixer.MuteMusic(chance() % 2 == 0); break;
      case 2: chance() % 2 ? mixer.StartLoop(loop) : mixer.StopLoops(); break;
      // Half of the steps land here, as the cases 3, 4 and 5 of six.
      default: {
        // All that plays is above silence, so what is heard is at least the effect's first sample.
        const Mixer::Clip& effect = effects[chance() % effects.size()];
        mixer.PlayEffect(effect);
        const Samples heard = Next(mixer, 1 + chance() % Block);
        ASSERT_FALSE(heard.empty()) << "step " << step;
        // A new effect that was dropped or started late could leave the first sample below its
        // level.
        ASSERT_GE(heard[0], effect->front()) << "step " << step;
      }
    }
    // Three voices for each of the three effects and one for the loop, however often it is
    // started.
    ASSERT_LE(mixer.Voices(), effects.size() * Mixer::VoicesPerEffect + 1);
  }
}

TEST(SoundFile, ReadsTheGamesKindOfFileAndRefusesOthers) {
  const TempDir folder;
  const Samples samples = {1, -2, 300, -32768};
  EXPECT_EQ(SoundFile::Load(WriteWav(folder.Path() / "plain.wav", samples)), samples);
  EXPECT_EQ(SoundFile::Load(WriteWav(folder.Path() / "tagged.wav", samples, 32000, 1, true)), samples);
  // The samples are the same as in the accepted files; only the rate differs here, and only the
  // channels in the next.
  EXPECT_FALSE(SoundFile::Load(WriteWav(folder.Path() / "fast.wav", samples, 44100)));
  EXPECT_FALSE(SoundFile::Load(WriteWav(folder.Path() / "stereo.wav", samples, 32000, 2)));
  EXPECT_FALSE(SoundFile::Load(folder.Path() / "missing.wav"));
  // Begins like a WAV file, so the first letters alone must not be enough. The unnamed stream
  // closes at the end of the statement, before the file is read.
  std::ofstream(folder.Path() / "text.wav") << "RIFF1234WAVEnot a sound at all";
  EXPECT_FALSE(SoundFile::Load(folder.Path() / "text.wav"));
  // The header is in order but there is not one sample, and a stream is refused.
  EXPECT_FALSE(SoundFile::Stream::Open(WriteWav(folder.Path() / "empty.wav", {})));
}

}  // namespace
