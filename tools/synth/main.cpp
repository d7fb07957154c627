/*
 * Turns a score file into a 16-bit mono WAV file. Synthesise reads and mixes the score, Wav packs
 * the samples into nested chunks, and main reports failures: 2 for wrong usage, 1 for an error
 * while working.
 */
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "core/random.h"
#include "synth/mix.h"

namespace {

std::string LittleEndian(long value, int size) {
  std::string bytes;
  // The cast keeps the lowest byte of the shifted value, so -2 in two bytes becomes FE FF.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const char* name, const std::string& body) {
  return name + LittleEndian(std::ssize(body), 4) + body;
}

std::string Wav(const Synth::Samples& samples) {
  constexpr int Pcm = 1, Channels = 1, SampleBytes = 2;
  const std::string format = LittleEndian(Pcm, 2) + LittleEndian(Channels, 2) +
                             LittleEndian(Synth::SampleRate, 4) +
                             LittleEndian(Synth::SampleRate * SampleBytes, 4) + LittleEndian(SampleBytes, 2) +
                             LittleEndian(8 * SampleBytes, 2);
  std::string data;
  // Samples must lie within -1 to 1, or the two bytes would wrap round. Mix keeps peaks near 0.84,
  // about 27570 here.
  for (const double sample : samples) data += LittleEndian(std::lround(sample * 32767), SampleBytes);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void Synthesise(const char* score_path, const std::string& wav_path) {
  std::ifstream text(score_path);
  if (!text) throw std::runtime_error("cannot be opened");
  // The same score gives the same file in every build.
  Random::Seed(1);
  const std::string wav = Wav(Synth::Mix(Synth::ReadScore(text)));
  std::ofstream file(wav_path, std::ios::binary);
  // Flushing before the test brings out write errors that buffering would hold back until the file
  // closes.
  if (!(file << wav << std::flush)) throw std::runtime_error("cannot write " + wav_path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quinmora-synth SCORE WAV\n";
    return 2;
  }
  try {
    Synthesise(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
