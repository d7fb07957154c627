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

void StartBoxes() {
  if (qApp) return;
  StartQt("rounded-box-test");
  qmlRegisterType<RoundedBox>("Quinmora", 1, 0, "RoundedBox");
  qmlRegisterAnonymousType<BoxBorder>("Quinmora", 1);
}

// The looks that the windows use, and the odd ones: a radius past half the box, a border wider than the
// radius, fractional sizes and places, see-through fills, faded and hidden boxes, a box under a clip, boxes
// partly and wholly under others, no radius.
constexpr const char* Looks = R"(
        BOX { x: 10; y: 10; width: 120; height: 60; radius: 14; color: "#c8b48a" }
        BOX { x: 140; y: 10; width: 90; height: 90; radius: 12; color: "#2e6b5e"; border { width: 2; color: "#a0713c" } }
        BOX { x: 240; y: 10; width: 46; height: 46; radius: 23; color: "#f2e6c9"; border.width: 3 }
        BOX { x: 300; y: 10; width: 60; height: 20; radius: 30; color: "#9c2f24" }
        BOX { x: 370; y: 10; width: 80; height: 50; radius: 4; color: "#805a3b"; border { width: 9; color: "#20f0a0" } }
        BOX { x: 10.5; y: 110.25; width: 101.5; height: 41.7; radius: 8.6; color: "#ddd" }
        BOX { x: 20.7; y: 160.4; width: 60.3; height: 20.2; radius: 10.1; color: "#111"; border.color: "#fe8" }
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
        BOX { x: 10; y: 260; width: 60; height: 60; radius: 10; color: "#ff00ff"; visible: false }
        Item { visible: false; BOX { x: 80; y: 260; width: 60; height: 60; radius: 10; color: "#ff00ff" } }
        BOX { x: 150; y: 260; width: 60; height: 60; radius: 10; color: "#ff00ff"; opacity: 0 }
        BOX { x: 220; y: 260; width: 80; height: 60; radius: 10; color: "#ff00ff" }
        Rectangle { x: 240; y: 250; width: 80; height: 40; color: "#208020" }
        Rectangle { x: 310; y: 250; width: 80; height: 80; color: "#802020" }
        BOX { x: 320; y: 260; width: 60; height: 60; radius: 10; color: "#ff00ff" }
        Rectangle { x: 310; y: 250; width: 80; height: 80; color: "#202080" }
)";

// The looks as they are, at twice the size as the canvas is scaled on a screen of 1440 x 2560, a little
// smaller as a pressed button is, and turned as a figure that lunges.
QImage Drawn(const QString& type, int* cornersHeld = nullptr) {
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
      "    Item { x: 500; width: 500; height: 350; scale: 0.96; transformOrigin: Item.TopLeft\n" +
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
  QImage drawn = window.grabWindow();
  if (cornersHeld) *cornersHeld = RoundedBox::CornersHeld();
  return drawn;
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
  StartBoxes();
  const QImage rectangles = Drawn("Rectangle");
  int cornersHeld = 0;
  const QImage boxes = Drawn("RoundedBox", &cornersHeld);
  // The boxes with a radius show 14 looks, the same in the four bands, and those hidden are counted; all are
  // let go with the boxes.
  EXPECT_EQ(cornersHeld, 14);
  EXPECT_EQ(RoundedBox::CornersHeld(), 0);
  ASSERT_EQ(rectangles.size(), QSize(1500, 700));
  ASSERT_EQ(boxes.size(), rectangles.size());
  std::string where;
  EXPECT_EQ(Differing(rectangles, boxes, {0, 0, 500, 700}, where), 0) << "at " << where;
  // Turned, the box is drawn upright and then turned smoothly, as a Rectangle is: a pixel of its edge may
  // come out a few shades apart, by up to 8 in 255.
  EXPECT_EQ(Differing(rectangles, boxes, {1000, 0, 500, 700}, where, 8), 0) << "at " << where;
  // Slightly smaller, as a pressed button, a seam that falls on a fraction of a pixel may leave one column
  // of the ground for as long as the press lasts: one box of these here, and no more than that.
  EXPECT_LT(Differing(rectangles, boxes, {500, 0, 500, 350}, where), 40) << "at " << where;
}

}  // namespace
