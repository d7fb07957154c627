#include <QQuickItem>

#include <algorithm>
#include <sstream>

#include "design/tutorial.h"
#include "screen/screen_test.h"
#include "sim/founding.h"
#include "sim/npc_queries.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/scenario.h"

using GameData::Player::GuideTipIndex;

namespace {

QRectF OnScreen(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

// The driver's "tapguide" checks that the finger reaches its control; this, that the hand is drawn whole.
void ExpectUnclipped(const Node& pointer) {
  const QQuickItem* finger = pointer.Item();
  for (const QQuickItem* around = finger->parentItem(); around; around = around->parentItem()) {
    for (const QQuickItem* piece : finger->childItems()) {
      if (around->clip() && piece->width() > 0) {
        EXPECT_TRUE(OnScreen(around).contains(OnScreen(piece))) << "the pointer is clipped";
      }
    }
  }
}

using FirstMinutes = ScreenTest;

TEST_F(FirstMinutes, ANewPlayerFollowsEveryPointerToAFoundedSect) {
  Launch();
  int followed = 0;
  std::istringstream script(ReadScenario("tutorial"));
  for (std::string line; std::getline(script, line);) {
    SCOPED_TRACE(line);
    if (line.starts_with("tapguide ")) {
      game->Draw();
      const Node pointer = game->At(line.substr(line.find(' ') + 1));
      ASSERT_EQ(GuideTipIndex, followed++);
      ASSERT_EQ(pointer.Path(), GameConfig::Guide[GuideTipIndex].Path);
      ExpectUnclipped(pointer);
    }
    Run(line);
  }
  EXPECT_EQ(followed, std::ssize(GameConfig::Guide));

  Restart();
  EXPECT_EQ(GuideTipIndex, 16);
  EXPECT_TRUE(GameLogic::IsFounded());
  EXPECT_EQ(GameData::GetStudentNum(), GameDefine::SelectStudentCount_FirstTime);
  EXPECT_EQ(FindBrokenInvariant(), "");
  for (const auto& step : GameConfig::Guide) EXPECT_FALSE(game->At(step.Path).IsShown()) << step.Path;
}

}  // namespace
