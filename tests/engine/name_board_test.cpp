#include "engine/qt/name_board.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/driver.h"
#include "engine/qt/rounded_box.h"

namespace {

void StartBoards() {
  if (qApp) return;
  StartQt("name-board-test");
  qmlRegisterType<NameBoard>("Quinmora", 1, 0, "NameBoard");
  qmlRegisterType<RoundedBox>("Quinmora", 1, 0, "RoundedBox");
  qmlRegisterAnonymousType<BoxBorder>("Quinmora", 1);
}

// A board as the boxes and a text draw it, the red faded in beneath the line and the name, and the same as a
// name board: dark, half lit and fully lit, in both scripts' fonts, and at twice the size.
constexpr const char* Boxes = R"(
    component Board: Item {
        property real glow: 0
        property string name: "门派大殿"
        property string typeface: "LXGW WenKai"
        width: letters.width + 40; height: 44
        RoundedBox {
            anchors.fill: parent; radius: 6; color: "#22343A"; border { width: 2; color: "#C9A24B" }
            RoundedBox { anchors { fill: parent; margins: 2 } radius: 4; color: "#A93A2A"; opacity: glow; visible: glow > 0 }
            RoundedBox { anchors { fill: parent; margins: 4 } radius: 3; color: "transparent"; border { width: 1; color: "#70C9A24B" } }
        }
        Text {
            id: letters
            anchors.centerIn: parent; text: name; color: "#FBEBB8"
            font { family: typeface; pixelSize: 26; hintingPreference: Font.PreferNoHinting }
        }
    }
)";
constexpr const char* Named = R"(
    component Board: NameBoard {
        property string name: "门派大殿"
        property string typeface: "LXGW WenKai"
        width: contentWidth + 40; height: 44
        text: name; color: "#FBEBB8"
        font { family: typeface; pixelSize: 26; hintingPreference: Font.PreferNoHinting }
        boardColor: "#22343A"; borderColor: "#C9A24B"; lineColor: "#70C9A24B"; glowColor: "#A93A2A"
    }
)";
constexpr const char* Boards = R"(
    Rectangle { anchors.fill: parent; color: "#2E6B5E" }
    Board { x: 10; y: 10 }
    Board { x: 10; y: 70; glow: 0.5 }
    Board { x: 10; y: 130; glow: 1 }
    Board { x: 200; y: 10; glow: 0.3; name: "藏宝阁与药田" }
    Board { objectName: "renamed"; x: 200; y: 70; glow: 0.7 }
    Item { x: 0; y: 190; scale: 2; transformOrigin: Item.TopLeft
        Board { x: 10; y: 10; glow: 0.6 }
    }
    Board { x: 300; y: 190; name: "門派大殿"; typeface: "AR PL UKai TW" }
)";

std::unique_ptr<QQuickItem> Made(QQmlEngine& engine, QQuickWindow& window, const char* board) {
  QQmlComponent layout(&engine);
  layout.setData(QByteArray("import QtQuick\nimport Quinmora\nItem { width: 500; height: 300\n") + board +
                     Boards + "}\n",
                 QUrl::fromLocalFile("boards.qml"));
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(layout.create()));
  EXPECT_TRUE(root) << layout.errorString().toStdString();
  if (!root) return root;
  window.resize(500, 300);
  root->setParentItem(window.contentItem());
  return root;
}

// Pixels in which a channel differs by more than `by`, and where the first of them are.
int Differing(const QImage& one, const QImage& other, int by, std::string& where) {
  int differ = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
      if ((std::abs(qRed(a) - qRed(b)) > by || std::abs(qGreen(a) - qGreen(b)) > by ||
           std::abs(qBlue(a) - qBlue(b)) > by) &&
          ++differ <= 10)
        where += std::to_string(x) + "," + std::to_string(y) + " ";
    }
  }
  return differ;
}

TEST(NameBoard, LooksAsItsBoxesAndNameWithTheGlowFadedBeneathTheName) {
  StartBoards();
  QQmlEngine engine;
  QQuickWindow boxed;
  QQuickWindow named;
  const std::unique_ptr<QQuickItem> boxes = Made(engine, boxed, Boxes);
  const std::unique_ptr<QQuickItem> boards = Made(engine, named, Named);
  ASSERT_TRUE(boxes && boards);
  // Drawn once, then with a new name on a board already drawn, which must be drawn anew.
  named.grabWindow();
  for (QQuickItem* root : {boxes.get(), boards.get()})
    root->findChild<QQuickItem*>("renamed")->setProperty("name", "灵池");
  const QImage expected = boxed.grabWindow();
  const QImage drawn = named.grabWindow();
  ASSERT_EQ(drawn.size(), expected.size());
  // The glow is blended once instead of beneath the letters: a shade apart, at most, here and there.
  std::string where;
  EXPECT_EQ(Differing(expected, drawn, 2, where), 0) << "at " << where;
}

TEST(NameBoard, ReadsAsACentredText) {
  StartBoards();
  QQmlEngine engine;
  QQuickWindow window;
  const std::unique_ptr<QQuickItem> boards = Made(engine, window, Named);
  ASSERT_TRUE(boards);
  auto* board = boards->findChild<QQuickItem*>("renamed");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->property("text").toString(), "门派大殿");
  EXPECT_GT(board->property("contentWidth").toReal(), 80);
  EXPECT_NEAR(board->width(), board->property("contentWidth").toReal() + 40, 0.01);
  EXPECT_GT(board->property("contentHeight").toReal(), 20);
  EXPECT_EQ(board->property("horizontalAlignment").toInt() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_EQ(board->property("verticalAlignment").toInt() & Qt::AlignVCenter, Qt::AlignVCenter);
}

}  // namespace
