/*
 * Walks the chunks of a WAV file to find its samples, which are then loaded whole or streamed in a
 * loop. Read checks the header and leaves the file at the first sample. Load reads on from there,
 * while a Stream remembers that place so that Fill can return to it.
 */
#include "engine/sound_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace SoundFile {
namespace {

constexpr std::uint16_t Pcm = 1;
constexpr std::uint16_t Mono = 1;
constexpr std::uint16_t SampleBits = 16;

// The lowest byte comes first, so the loop runs from the last one down: 00 7D 00 00 gives 0x7D00,
// or 32000.
std::uint32_t Word(const char* bytes, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

std::optional<Layout> Read(std::istream& file) {
  std::array<char, 12> riff{};
  if (!file.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  bool formatFits = false;
  for (std::array<char, 8> chunk{}; file.read(chunk.data(), chunk.size());) {
    const std::uint32_t size = Word(chunk.data() + 4, 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<char, 16> format{};
      if (size < format.size() || !file.read(format.data(), format.size())) return std::nullopt;
      formatFits = Word(&format[0], 2) == Pcm && Word(&format[2], 2) == Mono &&
                   Word(&format[4], 4) == SampleRate && Word(&format[14], 2) == SampleBits;
      // Chunks are padded to an even length, which their size does not count: of a 17-byte format,
      // 16 bytes are read and 2 skipped.
      file.ignore(size - format.size() + size % 2);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!formatFits) return std::nullopt;
      return Layout{file.tellg(), size / sizeof(std::int16_t)};
    } else {
      file.ignore(size + size % 2);
    }
  }
  return std::nullopt;
}

std::optional<Samples> Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::optional<Layout> layout = Read(file);
  if (!layout) return std::nullopt;
  Samples samples(layout->Count);
  file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  // A file that was cut short holds fewer samples than its header claims.
  samples.resize(static_cast<std::size_t>(file.gcount()) / 2);
  return samples;
}

std::optional<Stream> Stream::Open(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::optional<Layout> layout = Read(file);
  if (!layout || layout->Count == 0) return std::nullopt;
  return Stream(std::move(file), *layout);
}

void Stream::Fill(std::span<std::int16_t> out) {
  while (!out.empty()) {
    // A read past the end of a shortened file leaves the stream failed, and it gives nothing more
    // until it is cleared.
    if (next_ == layout_.Count || !file_) {
      file_.clear();
      file_.seekg(layout_.DataStart);
      next_ = 0;
    }
    const std::size_t wanted = std::min(out.size(), layout_.Count - next_);
    file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(wanted * 2));
    const auto got = static_cast<std::size_t>(file_.gcount()) / 2;
    // Without this way out, a file that can no longer be read would keep the loop running forever.
    if (got == 0) {
      std::ranges::fill(out, 0);
      return;
    }
    next_ += got;
    out = out.subspan(got);
  }
}

}  // namespace SoundFile
