/*
 * Checks how the tutorial's pointers move on, using a freshly founded world placed at a chosen
 * step.
 */
#include "ui/common/guide_tip.h"

#include "design/tutorial.h"
#include "screen/screen_test.h"
#include "state/player.h"

namespace {

using GameData::Player::GuideTipIndex;

class Tutorial : public ScreenTest {
 protected:
  // The step is set between founding and entering, so the game starts with it already in force.
  void EnterAt(GuideStep step) {
    FoundWorld();
    GuideTipIndex = static_cast<int>(step);
    Enter();
  }

  // Returns indices into the Guide table, not screen paths, so a second stray pointer would fail
  // the comparison as well.
  std::vector<int> PointersInSight() {
    std::vector<int> steps;
    for (int step = 0; step < std::ssize(GameConfig::Guide); ++step) {
      if (game->Locate(GameConfig::Guide[step].Path).IsShown()) steps.push_back(step);
    }
    return steps;
  }
};

TEST_F(Tutorial, ALaterActionEndsTheStepsBeforeItAndAnEarlierOneChangesNothing) {
  EnterAt(GuideStep::OpenMainHall);
  EXPECT_EQ(PointersInSight(), std::vector{3});

  game->Tap("mainUI/function/img_back/btns/btn_setting");
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::Recruit));
  // This step lies before Recruit, so closing it must not move the tutorial back.
  GuideTip::CloseGuideTip(GuideStep::OpenSkillHall);
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::Recruit));
  game->Tap("ui_setting/window/btn_close");
  EXPECT_TRUE(PointersInSight().empty()) << "the next pointer waits in its closed window";

  game->Tap("mainUI/function/img_back/btns/btn_apprentice");
  EXPECT_EQ(PointersInSight(), std::vector{7});
}

TEST_F(Tutorial, CollectingEndsItForGood) {
  EnterAt(GuideStep::Collect);
  EXPECT_EQ(PointersInSight(), std::vector{15});
  Run("tap mainUI/function/img_back/btns/btn_getmoney\nwait 1\ntap "
      "mainUI/function/img_back/btns/btn_getmoney");
  EXPECT_TRUE(PointersInSight().empty());
  Restart();
  // One past the last pointer, 15 + 1, and kept across the restart.
  EXPECT_EQ(GuideTipIndex, 16);
  EXPECT_TRUE(PointersInSight().empty());
}

}  // namespace
