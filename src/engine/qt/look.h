#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <tuple>

class QSvgRenderer;

// A picture as a scene lays it out, in canvas pixels: the same at any size of the window.
struct Placement {
  QString sprite;
  QSizeF size;
  qreal detail = 1;
  int fillMode = 0;
  bool mirrored = false;
  bool upsideDown = false;

  auto Tied() const {
    return std::tuple(sprite, size.width(), size.height(), detail, fillMode, mirrored, upsideDown);
  }
  bool operator<(const Placement& other) const { return Tied() < other.Tied(); }
};

// The same picture as it is rendered for the screen.
struct Look {
  QString sprite;
  int width = 0;
  int height = 0;
  int fillMode = 0;
  bool mirrored = false;
  bool upsideDown = false;

  auto Tied() const { return std::tie(sprite, width, height, fillMode, mirrored, upsideDown); }
  bool operator<(const Look& other) const { return Tied() < other.Tied(); }
  bool operator==(const Look& other) const { return Tied() == other.Tied(); }
  qint64 Bytes() const { return 4LL * width * height; }
};

// `density` is screen pixels for each canvas pixel.
Look LookAt(const Placement& placement, qreal density);

QImage Render(QSvgRenderer& drawing, const Look& look);

// Whether no pixel lets anything through. Such a picture is marked as having no alpha channel, with the same
// bytes, so that nothing beneath it is painted when it repaints.
bool Opaque(const char* pixels, qint64 bytes);
void MarkIfOpaque(QImage& image, bool opaque);
