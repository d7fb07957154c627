#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

// The game's sounds are WAV files of 16-bit mono samples at one rate, which is the rate of the stream.
namespace SoundFile {

inline constexpr int SampleRate = 32000;

using Samples = std::vector<std::int16_t>;

// Where the samples lie in a file, once its header has been checked.
struct Layout {
  std::streamoff DataStart = 0;
  std::size_t Count = 0;
};

// Nothing for a file that is missing or of another kind.
std::optional<Layout> Read(std::istream& file);
std::optional<Samples> Load(const std::filesystem::path& path);

// A long piece read as it plays, so that a few minutes of music cost no memory. It starts again at its end.
class Stream {
 public:
  static std::optional<Stream> Open(const std::filesystem::path& path);

  // Always fills `out`; a file that fails midway gives silence.
  void Fill(std::span<std::int16_t> out);

 private:
  Stream(std::ifstream file, Layout layout) : file_(std::move(file)), layout_(layout) {}

  std::ifstream file_;
  Layout layout_;
  std::size_t next_ = 0;
};

}  // namespace SoundFile
