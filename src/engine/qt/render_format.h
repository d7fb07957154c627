#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <optional>
#include <vector>

#include "engine/qt/look.h"

// How a render lies in its file. A header gives the size and a checksum; the pixels follow compressed with
// LZ4, in bands of rows that are each compressed alone, so that a painting is unpacked on several threads at
// once: the sizes of the bands, and then the bands. The checksum covers them all, so that a file cut short,
// rewritten or damaged on the disk is found and rendered again.
namespace RenderFormat {

// A render made by another rasteriser, or laid out in its file otherwise, is another file: it is made anew
// rather than read, and the old one goes with the least recently shown.
constexpr int LayoutNumber = 3;

// The most that the file of a render of the look can take.
qint64 LargestFile(const Look& look);

// The file's content, or nothing when the image is not laid out as a render.
QByteArray Packed(const QImage& image);

// Whether the content is a whole render of the look: its header fits and its checksum holds.
bool Whole(QByteArrayView content, const Look& look);

// A band of rows, compressed, and where it goes in the pixels.
struct PackedBand {
  QByteArrayView packed;
  qint64 offset;
  int bytes;
};

// The bands of a whole render, or nothing when their sizes do not add up to the file.
std::optional<std::vector<PackedBand>> BandsIn(QByteArrayView content, const Look& look);

// Whether the band filled its rows of `pixels`.
bool Unpack(const PackedBand& band, char* pixels);

}  // namespace RenderFormat
