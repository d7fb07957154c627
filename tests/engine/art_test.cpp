/*
 * Collects the resource paths quoted in the sources and layouts and checks each against the
 * resources themselves. Sounds must exist as files, while pictures are painted offscreen and their
 * visible pixels counted. The game is launched first, since a frame is run after each picture to
 * bring out the renderer's warnings.
 */
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <set>

#include "design/icons.h"
#include "engine/qt/resources.h"
#include "engine/qt/strings.h"
#include "screen/screen_test.h"

namespace {

// Every whole resource path that stands in quotes in the code or the layouts.
std::set<QString> NamedResources() {
  // A literal followed by + is left out, being just the start of a longer path.
  const QRegularExpression quoted(R"re("((?:art|sound)/[\w/]*\w)"(?!\s*\+))re");
  std::set<QString> paths;
  for (const char* folder : {QUINMORA_TESTS "/../src", QUINMORA_TESTS "/../scenes"}) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      file.open(QIODevice::ReadOnly);
      for (const auto& match : quoted.globalMatch(QString::fromUtf8(file.readAll())))
        paths.insert(match.captured(1));
    }
  }
  return paths;
}

int PaintedPixels(QSvgRenderer& drawing) {
  QImage image(128, 128, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter);
  int painted = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  }
  return painted;
}

using Art = ScreenTest;

TEST_F(Art, EveryPictureAndSoundThatIsNamedExistsAndNoPictureIsBlank) {
  Launch();
  const std::set<QString> paths = NamedResources();
  // Guards against a scan that finds nothing, which would let the loop pass without a check.
  ASSERT_TRUE(paths.contains(ToQt(GameConfig::Icon.back().iconPath)));
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    if (path.startsWith("sound/")) {
      EXPECT_TRUE(QFile::exists(Resources::File(path.toStdString() + ".wav")));
      continue;
    }
    QSvgRenderer* drawing = Resources::Drawing(path);
    // Of 16384 pixels, more than 8 must show; a null drawing counts as 0 and fails.
    EXPECT_GT(drawing ? PaintedPixels(*drawing) : 0, 8);
    EXPECT_NO_THROW(game->Frame(0));  // the renderer warns of what it cannot draw
  }
}

}  // namespace
