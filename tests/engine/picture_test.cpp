#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

#include "driver/driver.h"
#include "engine/qt/look.h"
#include "engine/qt/resources.h"
#include "engine/stage.h"
#include "support/temp_dir.h"

namespace {

// The window's clear colour, under the pictures.
const QColor Ground(0x23, 0x28, 0x2B);

// The largest difference of any channel between two images of one size.
int Difference(const QImage& one, const QImage& other) {
  const QImage a = one.convertToFormat(QImage::Format_RGB32);
  const QImage b = other.convertToFormat(QImage::Format_RGB32);
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return most;
}

// The render for a screen of twice the canvas, painted on the ground at `scale`, `smooth` or not.
QImage Painted(QSize area, qreal scale, bool smooth) {
  const QImage render =
      Render(*Resources::Drawing("art/ui/kit/close"), LookAt({"art/ui/kit/close", {72, 72}}, 2));
  QImage painted(area, QImage::Format_RGB32);
  painted.fill(Ground);
  QPainter painter(&painted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter.scale(scale, scale);
  painter.drawImage(QPointF(0, 0), render);
  return painted;
}

TEST(Pictures, OnATwiceLargerScreenAPictureShowsItsRenderAndOneThatItsParentScalesIsSmoothed) {
  const TempDir folder;
  Driver game{{.DataFolder = folder.Path(),
               .Width = 1440,
               .Height = 2560,
               .Scenes = {{"pictures", QUINMORA_TESTS "/engine/Pictures.qml", {}, [] {}}}}};
  const auto shown = [&](QRect area) {
    game.Draw();
    return Stage::Current().Window().grabWindow().copy(area);
  };
  const QRect still(20, 20, 144, 144);
  EXPECT_EQ(Difference(shown(still), Painted(still.size(), 1, false)), 0);

  // As a press scales a button, and back.
  const QRect pressed(400, 20, 200, 200);
  game.At("pressed").SetNumber("scale", 1.3);
  const QImage scaled = shown(pressed);
  EXPECT_LE(Difference(scaled, Painted(pressed.size(), 1.3, true)), 2);
  EXPECT_GT(Difference(scaled, Painted(pressed.size(), 1.3, false)), 16);
  game.At("pressed").SetNumber("scale", 1);
  EXPECT_EQ(Difference(shown(pressed), Painted(pressed.size(), 1, false)), 0);
}

// A frame that moves two things far apart repaints several rectangles of whatever lies beneath both, each
// of which paints itself a rectangle at a time: the screen must show what it shows once all is drawn anew,
// with nothing painted outside what the frame repaints, over what stands still above it.
TEST(Repainting, AFrameThatRepaintsSeveralPartsShowsWhatTheWholeWindowDrawnAnewShows) {
  const TempDir folder;
  Driver game{{.DataFolder = folder.Path(),
               .Width = 720,
               .Height = 1280,
               .Scenes = {{"parts", QUINMORA_TESTS "/engine/Parts.qml", {}, [] {}}}}};
  QQuickWindow& window = Stage::Current().Window();
  const auto onScreen = [&] {
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().copy(0, 0, 720, 700);
  };
  const auto drawnAnew = [&] {
    QQuickItem* all = window.contentItem()->childItems().front();
    all->setVisible(false);
    game.Draw();
    all->setVisible(true);
    game.Draw();
    return onScreen();
  };
  game.Draw();
  for (int step = 1; step <= 6; ++step) {
    for (const char* square : {"left", "right"}) {
      const Node moved = game.At(square);
      moved.SetNumber("x", moved.Number("x") + 37 * step % 50 + 0.5);
      moved.SetNumber("y", moved.Number("y") + 29 * step % 40);
    }
    game.Draw();
    const QImage shown = onScreen();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(Difference(shown, drawnAnew()), 0) << "after step " << step;
  }
}

}  // namespace
