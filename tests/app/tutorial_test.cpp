/*
 * Plays the tutorial from its scenario, line by line, and checks the pointer's place and look
 * before each guided tap. A second test adds lines of text beneath a pointer that is already
 * showing and expects its words to move away. The helpers compare rectangles in scene coordinates,
 * because the pointer, its window and the texts have different parents.
 */
#include <QQuickItem>

#include <algorithm>
#include <sstream>

#include "design/tutorial.h"
#include "screen/screen_test.h"
#include "sim/founding.h"
#include "sim/npc_queries.h"
#include "sim/record.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/scenario.h"
#include "support/world.h"
#include "ui/common/guide_tip.h"

using GameData::Player::GuideTipIndex;

namespace {

QRectF OnScreen(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

// The driver's "tapguide" checks that the finger reaches its control; this, that the hand is drawn whole.
void ExpectUnclipped(const Node& pointer) {
  const QQuickItem* finger = pointer.Item();
  // An ancestor at any depth may cut the pointer off, so the climb goes up to the root. Pieces
  // without width draw nothing and are passed over.
  for (const QQuickItem* around = finger->parentItem(); around; around = around->parentItem()) {
    for (const QQuickItem* piece : finger->childItems()) {
      if (around->clip() && piece->width() > 0) {
        EXPECT_TRUE(OnScreen(around).contains(OnScreen(piece))) << "the pointer is clipped";
      }
    }
  }
}

// Where the letters of a text are, whatever box it was given.
QRectF Letters(const QQuickItem* text) {
  const qreal width = text->property("contentWidth").toReal();
  const qreal height = text->property("contentHeight").toReal();
  const bool centred = text->property("horizontalAlignment").toInt() & Qt::AlignHCenter;
  const bool middle = text->property("verticalAlignment").toInt() & Qt::AlignVCenter;
  // The box may be larger than its text: 80 wide letters centred in a box of 200 begin at 60.
  // Alignments other than centred count as left and top.
  return text->mapRectToScene(
      {centred ? (text->width() - width) / 2 : 0, middle ? (text->height() - height) / 2 : 0, width, height});
}

// Lists what the pointer's words hide of the texts of its window: the window's veil, or the game view.
void FindHidden(QRectF words, const QQuickItem* item, const QQuickItem* pointer, std::string& hidden) {
  if (item == pointer || !item->isVisible() || item->opacity() == 0) return;
  // The parameter is a copy, so the cut holds for this item and its children but not for its
  // siblings. Words that lie wholly outside a clipping item can hide nothing in it.
  if (item->clip()) words &= item->mapRectToScene(item->boundingRect());
  const QString text = item->property("text").toString();
  if ((item->inherits("QQuickText") || item->inherits("NameBoard")) && !text.isEmpty() &&
      Letters(item).intersects(words)) {
    hidden += text.toStdString() + ' ';
  }
  for (const QQuickItem* child : item->childItems()) FindHidden(words, child, pointer, hidden);
}

void ExpectToHideNoText(const Node& pointer) {
  const QQuickItem* window = pointer.Item();
  // Stops at the item just below "UI" or at one with a "blurs" property, whichever comes first.
  // The pointer must lie beneath one of them, or the climb runs out of parents.
  while (window->parentItem()->objectName() != "UI" && !window->property("blurs").isValid())
    window = window->parentItem();
  for (const QQuickItem* piece : pointer.Item()->childItems()) {
    // Only the rectangles among the pointer's pieces are tested, so the finger itself may cover
    // text.
    if (!piece->inherits("QQuickRectangle")) continue;
    std::string hidden;
    FindHidden(piece->mapRectToScene(piece->boundingRect()), window, pointer.Item(), hidden);
    EXPECT_EQ(hidden, "") << "the words of the pointer hide text";
  }
}

// On the screen that the layouts were drawn for, and on a taller one, which moves the windows apart.
class FirstMinutes : public ScreenTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Screens, FirstMinutes, testing::Values(1280, 1600));

TEST_P(FirstMinutes, ANewPlayerFollowsEveryPointerToAFoundedSect) {
  height = GetParam();
  Launch();
  int followed = 0;
  std::istringstream script(ReadScenario("tutorial"));
  for (std::string line; std::getline(script, line);) {
    SCOPED_TRACE(line);
    if (line.starts_with("tapguide ")) {
      game->Draw();
      const Node pointer = game->At(line.substr(line.find(' ') + 1));
      // The count rises with each guided tap, so the steps must come as 0, 1, 2 and so on, with
      // none skipped or repeated.
      ASSERT_EQ(GuideTipIndex, followed++);
      ASSERT_EQ(pointer.Path(), GameConfig::Guide[GuideTipIndex].Path);
      ExpectUnclipped(pointer);
      game->Wait(0.125f);
      ExpectToHideNoText(pointer);
    }
    Run(line);
  }
  // Catches a scenario that ends before the last step of the guide.
  EXPECT_EQ(followed, std::ssize(GameConfig::Guide));

  // From here on the checks see what was saved and loaded again, not what the first sitting left
  // in memory.
  Restart();
  EXPECT_EQ(GuideTipIndex, 16);
  EXPECT_TRUE(GameLogic::IsFounded());
  EXPECT_EQ(GameData::GetStudentNum(), GameDefine::SelectStudentCount_FirstTime);
  EXPECT_EQ(FindBrokenInvariant(), "");
  for (const auto& step : GameConfig::Guide) EXPECT_FALSE(game->At(step.Path).IsShown()) << step.Path;
}

using Pointers = ScreenTest;

TEST_F(Pointers, TheWordsMoveOffLinesThatComeBeneathThem) {
  FoundWorld();
  // Set before Enter, so that the screen comes up with this step's pointer.
  GuideTipIndex = static_cast<int>(GuideStep::OpenDisciples);
  Enter();
  const Node pointer = game->At(GameConfig::Guide[GuideTipIndex].Path);
  game->Wait(0.125f);
  // The words must be clear of text at first, or the second check would prove nothing about their
  // moving.
  ExpectToHideNoText(pointer);
  for (int line = 0; line < 8; ++line) GameLogic::Record(RecordType::Forge, std::string(30, 'x'));
  game->Wait(1.125f);
  ExpectToHideNoText(pointer);
}

}  // namespace
