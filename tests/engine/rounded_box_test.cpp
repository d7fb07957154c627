#include "engine/qt/rounded_box.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "driver/driver.h"

namespace {

void StartQt() {
  if (qApp) return;
  KeepCacheInTheBuildFolder();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QSG_RENDER_LOOP", "basic");
  static char name[] = "rounded-box-test";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  new QGuiApplication(argc, argv);
  qmlRegisterType<RoundedBox>("Quinmora", 1, 0, "RoundedBox");
  qmlRegisterAnonymousType<BoxBorder>("Quinmora", 1);
}

// The looks that the windows use, and the odd ones: a radius past half the box, a border wider than the
// radius, a fractional size and place, a see-through fill, a faded box, a box under a clip, and all of them
// at twice the size as on a screen of 1440 x 2560.
// The looks that the windows use, and the odd ones: a radius past half the box, a border wider than the
// radius, a fractional size and place, a see-through fill, a faded box, a box under a clip, no radius.
constexpr const char* Looks = R"(
        BOX { x: 10; y: 10; width: 120; height: 60; radius: 14; color: "#c8b48a" }
        BOX { x: 140; y: 10; width: 90; height: 90; radius: 12; color: "#2e6b5e"; border { width: 2; color: "#a0713c" } }
        BOX { x: 240; y: 10; width: 46; height: 46; radius: 23; color: "#f2e6c9"; border.width: 3 }
        BOX { x: 300; y: 10; width: 60; height: 20; radius: 30; color: "#9c2f24" }
        BOX { x: 370; y: 10; width: 80; height: 50; radius: 4; color: "#805a3b"; border { width: 9; color: "#20f0a0" } }
        BOX { x: 10.5; y: 110.25; width: 101.5; height: 41.7; radius: 8.6; color: "#ddd" }
        BOX { x: 130; y: 110; width: 100; height: 60; radius: 16; color: "#80208040"; border { width: 2; color: "#c0e0c0f0" } }
        BOX { x: 240; y: 110; width: 100; height: 60; radius: 10; color: "transparent"; border { width: 3; color: "#f0c000" } }
        BOX { x: 350; y: 110; width: 100; height: 60; radius: 18; color: "#3050a0"; opacity: 0.45 }
        Item {
            x: 10; y: 190; width: 130; height: 50; clip: true
            BOX { x: -20; y: 10; width: 100; height: 90; radius: 20; color: "#e0a050"; border { width: 1; color: "#101010" } }
        }
        BOX { x: 160; y: 190; width: 2; height: 2; radius: 5; color: "#fff" }
        BOX { x: 170; y: 190; width: 200; height: 120; radius: 58; color: "#c04030"; border { width: 4; color: "#ffd070" } }
        BOX { x: 380; y: 190; width: 60; height: 60; radius: 0; color: "#60a0ff"; border { width: 2; color: "#000" } }
)";

// The looks as they are, at twice the size as the canvas is scaled on a screen of 1440 x 2560, a little
// smaller as a window that opens, and turned as a figure that lunges.
QImage Drawn(const QString& type) {
  const QString looks = QString::fromUtf8(Looks).replace("BOX", type);
  const QString text =
      "import QtQuick\nimport Quinmora\n"
      "Item { width: 1500; height: 700\n"
      "    Rectangle { anchors.fill: parent; color: \"#232a2b\" }\n"
      "    Item { width: 500; height: 350\n" +
      looks +
      "    }\n"
      "    Item { y: 350; width: 1000; height: 350; clip: true\n"
      "        Item { scale: 2; transformOrigin: Item.TopLeft\n" +
      looks +
      "        }\n"
      "    }\n"
      "    Item { x: 500; width: 500; height: 350; scale: 0.93; transformOrigin: Item.TopLeft\n" +
      looks +
      "    }\n"
      "    Item { x: 1000; width: 500; height: 700; rotation: 7; transformOrigin: Item.TopLeft\n" +
      looks +
      "    }\n"
      "}\n";
  QQmlEngine engine;
  QQmlComponent layout(&engine);
  layout.setData(text.toUtf8(), QUrl::fromLocalFile("boxes.qml"));
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(layout.create()));
  EXPECT_TRUE(root) << layout.status() << layout.errorString().toStdString();
  if (!root) return {};
  QQuickWindow window;
  window.resize(1500, 700);
  root->setParentItem(window.contentItem());
  return window.grabWindow();
}

// Pixels of `part` in which a channel differs by more than `by`.
int Differing(const QImage& one, const QImage& other, QRect part, std::string& where, int by = 0) {
  const auto apart = [by](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > by || std::abs(qGreen(a) - qGreen(b)) > by ||
           std::abs(qBlue(a) - qBlue(b)) > by || std::abs(qAlpha(a) - qAlpha(b)) > by;
  };
  int differ = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      if (apart(one.pixel(x, y), other.pixel(x, y)) && ++differ <= 20)
        where += std::to_string(x) + "," + std::to_string(y) + " ";
  return differ;
}

TEST(RoundedBox, LooksAsARectangleWithTheSameRadiusBorderAndColourAtEveryScaleAndTurned) {
  StartQt();
  const QImage rectangles = Drawn("Rectangle");
  const QImage boxes = Drawn("RoundedBox");
  ASSERT_EQ(rectangles.size(), QSize(1500, 700));
  ASSERT_EQ(boxes.size(), rectangles.size());
  if (qEnvironmentVariableIsSet("BOXES_SAVE")) {
    rectangles.save("/tmp/boxes-rectangles.png");
    boxes.save("/tmp/boxes-rounded.png");
  }
  std::string where;
  EXPECT_EQ(Differing(rectangles, boxes, {0, 0, 500, 700}, where), 0) << "at " << where;
  // Turned, the box is drawn upright and then turned smoothly, as a Rectangle is: a pixel of its edge may
  // come out a shade apart, by one in 255.
  EXPECT_EQ(Differing(rectangles, boxes, {1000, 0, 500, 700}, where, 1), 0) << "at " << where;
  // Slightly smaller, as a pressed button, an edge that falls on half a pixel may be a pixel further in,
  // and the seam between two corners a pixel of the ground: within a frame's press, and no more than that.
  EXPECT_LT(Differing(rectangles, boxes, {500, 0, 500, 350}, where), 200) << "at " << where;
}

}  // namespace
