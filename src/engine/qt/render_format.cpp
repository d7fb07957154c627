/*
 * Turns an image into the bytes of a file and back. Packed compresses the bands behind a table of
 * their sizes and writes the header last; a reader calls Whole, then BandsIn, then Unpack for each
 * band. The number of bands is not stored: both sides work it out from the look with BandsOf, so a
 * change there needs another LayoutNumber.
 */
#include "engine/qt/render_format.h"

#include <lz4.h>
#include <xxhash.h>

#include <algorithm>
#include <cstring>

namespace RenderFormat {

namespace {

// Copied to and from the file byte for byte, so the fields must leave no padding: 4 + 3 * 4 + 8 =
// 24.
struct Header {
  char magic[4] = {'Q', 'P', 'X', '3'};
  qint32 width = 0;
  qint32 height = 0;
  qint32 packed = 0;
  quint64 checksum = 0;

  // `packed` comes from the file, so it is held against the real size before Whole hashes that
  // many bytes.
  bool Fits(const Look& look, qint64 fileSize) const {
    return std::equal(magic, magic + 4, Header{}.magic) && width == look.width && height == look.height &&
           packed > 0 && fileSize == static_cast<qint64>(sizeof(Header)) + packed;
  }
};
static_assert(sizeof(Header) == 24);

constexpr qint64 BandBytes = 2 << 20;
constexpr int MostBands = 8;

struct Band {
  qint64 offset;  // in the pixels
  int bytes;
};

// A look of 1440 x 2560 has 14,745,600 bytes, which gives 7 bands of 366 rows, the last of 364.
// Rounding the rows up keeps a remainder from making an eighth band.
std::vector<Band> BandsOf(const Look& look) {
  const int bands = static_cast<int>(std::clamp<qint64>(look.Bytes() / BandBytes, 1, MostBands));
  const int rows = (look.height + bands - 1) / bands;
  std::vector<Band> all;
  for (int row = 0; row < look.height; row += rows)
    all.push_back({4LL * look.width * row, 4 * look.width * std::min(rows, look.height - row)});
  return all;
}

// The most that the bands' sizes and their compressed pixels can take.
qint64 LargestPayload(const Look& look) {
  qint64 bytes = 0;
  for (const Band& band : BandsOf(look))
    bytes += static_cast<qint64>(sizeof(qint32)) + LZ4_compressBound(band.bytes);
  return bytes;
}

}  // namespace

qint64 LargestFile(const Look& look) { return static_cast<qint64>(sizeof(Header)) + LargestPayload(look); }

QByteArray Packed(const QImage& image) {
  const Look look{{}, image.width(), image.height()};
  // The bands count four bytes a pixel and no padding between rows, so an image laid out otherwise
  // is refused.
  if (image.sizeInBytes() != look.Bytes()) return {};
  const std::vector<Band> bands = BandsOf(look);
  const auto header = static_cast<qsizetype>(sizeof(Header));
  QByteArray file(header + static_cast<qsizetype>(LargestPayload(look)), Qt::Uninitialized);
  const auto table = header;
  qsizetype end = table + static_cast<qsizetype>(sizeof(qint32) * bands.size());
  for (std::size_t index = 0; index < bands.size(); ++index) {
    const Band& band = bands[index];
    const qint32 packed =
        LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()) + band.offset,
                             file.data() + end, band.bytes, static_cast<int>(file.size() - end));
    if (packed <= 0) return {};
    std::memcpy(file.data() + table + sizeof(qint32) * index, &packed, sizeof packed);
    end += packed;
  }
  file.resize(end);
  const Header head{.width = image.width(),
                    .height = image.height(),
                    .packed = static_cast<qint32>(end - header),
                    .checksum = XXH3_64bits(file.constData() + header, static_cast<size_t>(end - header))};
  std::memcpy(file.data(), &head, sizeof head);
  return file;
}

bool Whole(QByteArrayView content, const Look& look) {
  const auto header = static_cast<qint64>(sizeof(Header));
  if (content.size() < header) return false;
  Header read;
  std::memcpy(&read, content.constData(), sizeof read);
  return read.Fits(look, content.size()) &&
         XXH3_64bits(content.constData() + header, static_cast<size_t>(read.packed)) == read.checksum;
}

std::optional<std::vector<PackedBand>> BandsIn(QByteArrayView content, const Look& look) {
  const std::vector<Band> bands = BandsOf(look);
  if (content.size() < static_cast<qsizetype>(sizeof(Header) + sizeof(qint32) * bands.size()))
    return std::nullopt;
  const char* table = content.constData() + sizeof(Header);
  const char* const end = content.constData() + content.size();
  const char* packed = table + sizeof(qint32) * bands.size();
  std::vector<PackedBand> all;
  for (std::size_t index = 0; index < bands.size(); ++index) {
    qint32 bytes = 0;
    std::memcpy(&bytes, table + sizeof(qint32) * index, sizeof bytes);
    // Checked before the view is made, so that no band reaches past the content.
    if (bytes <= 0 || bytes > end - packed) return std::nullopt;
    all.push_back({QByteArrayView(packed, bytes), bands[index].offset, bands[index].bytes});
    packed += bytes;
  }
  if (packed != end) return std::nullopt;
  return all;
}

// LZ4 returns the bytes it wrote, or a negative number for damaged input, and writes no more than
// `band.bytes`. The bands do not overlap, so several threads may fill the same `pixels`, which
// must point at the image's first byte.
bool Unpack(const PackedBand& band, char* pixels) {
  return LZ4_decompress_safe(band.packed.constData(), pixels + band.offset,
                             static_cast<int>(band.packed.size()), band.bytes) == band.bytes;
}

}  // namespace RenderFormat
