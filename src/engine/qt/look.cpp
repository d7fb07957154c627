/*
 * Turns a placement in canvas units into a look in whole screen pixels, and paints an SVG drawing
 * into an image of that size. A finished image is scanned for transparency and, if it has none,
 * relabelled as a format without alpha.
 */
#include "engine/qt/look.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

// However dense the screen, no picture takes more than 20 MB.
constexpr qreal LargestArea = 5e6;

}  // namespace

Look LookAt(const Placement& placement, qreal density) {
  const QSizeF size = placement.size;
  // A 1000 by 2000 placement at density 3 would need 18 million pixels; the cap lowers the scale
  // to about 1.58, giving 1581 by 3162. The floor of 1 avoids dividing by zero for an empty size.
  const qreal scale = std::min(density * placement.detail,
                               std::sqrt(LargestArea / std::max(1.0, size.width() * size.height())));
  const QSize pixels = (size * scale).toSize();
  return {placement.sprite,   pixels.width(),     pixels.height(),
          placement.fillMode, placement.mirrored, placement.upsideDown};
}

QImage Render(QSvgRenderer& drawing, const Look& look) {
  QImage image(look.width, look.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  constexpr Qt::AspectRatioMode Modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                           Qt::IgnoreAspectRatio};
  // The fill mode indexes the table directly, so it must be 0, 1 or 2.
  const QSizeF size = drawing.viewBoxF().size().scaled(image.size(), Modes[look.fillMode]);
  QPainter painter(&image);
  // With the origin at the centre, a negative scale flips the drawing in place instead of moving
  // it out of the image.
  painter.translate(look.width / 2.0, look.height / 2.0);
  painter.scale(look.mirrored ? -1 : 1, look.upsideDown ? -1 : 1);
  drawing.render(&painter, QRectF({-size.width() / 2, -size.height() / 2}, size));
  painter.end();
  MarkIfOpaque(image, Opaque(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  return image;
}

bool Opaque(const char* pixels, qint64 bytes) {
  constexpr std::size_t Chunk = 64;
  const auto* pixel = reinterpret_cast<const quint32*>(pixels);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(quint32);
  for (std::size_t start = 0; start < count; start += Chunk) {
    // The top byte of the combined value stays 0xff only if every alpha in the chunk is 0xff; a
    // single 0xfe clears a bit and ends the scan.
    quint32 all = 0xffffffff;
    for (std::size_t index = start; index < std::min(count, start + Chunk); ++index) all &= pixel[index];
    if (all >> 24 != 0xff) return false;
  }
  return true;
}

void MarkIfOpaque(QImage& image, bool opaque) {
  if (opaque && image.format() == QImage::Format_ARGB32_Premultiplied)
    image.reinterpretAsFormat(QImage::Format_RGB32);
}
