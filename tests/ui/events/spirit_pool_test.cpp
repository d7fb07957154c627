/*
 * Tests the retreat in the spirit pool: a disciple is picked, clicks on a held button fill a bar,
 * and a full bar pays experience and puts the pool to rest. The three tests cover a completed
 * retreat, one left early, and disciples who die or have not been taught.
 */
#include "sim/spirit_pool.h"

#include "sim/buffs.h"
#include "sim/npc_progress.h"
#include "ui/events/events_test.h"

namespace {

using namespace GameData;

class SpiritPool : public EventsTest {
 protected:
  // Works only while the pool is rested, since otherwise the button opens no picker. The tips are
  // closed before the row is tapped.
  void BeginRetreat() {
    Run("tap mainUI/btn_closestudy");
    game->CloseTips();
    Pick(pupil);
  }

  const int pupil = AddDisciple(3);
};

TEST_F(SpiritPool, SixtyHeldClicksPayOnceAndThePoolRests) {
  Enter();
  BeginRetreat();
  // Ten percent is 6 of the 60 clicks. The two seconds without a finger on the button must add
  // nothing, and the remaining 54 clicks are not quite done after another 10.5 seconds.
  Run(R"(
    press ui_closestudy/window/img_back/btn_study
    wait 1.3
    release
    wait 2
    expect ui_closestudy/window/img_back/progress 修炼进度：10.0%
    press ui_closestudy/window/img_back/btn_study
    wait 10.5
    shown ui_closestudy
  )");
  const int before = Npc::Exp[pupil];
  Run("wait 1\nrelease\nhidden ui_closestudy\nhidden mainUI/btn_closestudy/tip");
  // A lower bound, as the disciple may gain experience in other ways during the same second. That
  // the reward is paid once although the button is still held is checked by counting the message.
  EXPECT_GE(Npc::Exp[pupil], before + 23437);
  EXPECT_EQ(said.Count("闭关修炼完成，修为提升了23437"), 1);
  EXPECT_TRUE(said.Has(Msg::ChooseRetreatDisciple));

  game->CloseTips();
  Run("tap mainUI/btn_closestudy\nhidden npclist");
  EXPECT_TRUE(said.Has(Text(Msg::SpiritPoolNotReady, Player::CloseStudy_CoolDownLeft)));
  EXPECT_GE(Player::CloseStudy_CoolDownLeft, 179);
}

TEST_F(SpiritPool, LeavingEarlyForfeitsTheClicksAndLeavesTheDiscipleAsItIs) {
  Management::StudyFinishState[KnownPolicy::RetreatTaps] = 1;
  const int other = AddDisciple(2);
  Enter();
  BeginRetreat();
  // With this research a single tap gives 6.7%, the worth of 4 clicks out of 60.
  Run(R"(
    wait 0.3
    tap ui_closestudy/window/img_back/btn_study
    expect ui_closestudy/window/img_back/progress 修炼进度：6.7%
  )");
  BuffManager::AddBuff(pupil, BuffType_Injury);
  Run("tap ui_closestudy/window/btn_close");
  // Closing the window must not overwrite the injury with the ordinary study state.
  EXPECT_EQ(Npc::State[pupil], NpcState_Injury);

  Run("tap mainUI/btn_closestudy");
  Pick(other);
  Run("expect ui_closestudy/window/img_back/progress 修炼进度：0.0%");
  // The pool has been entered twice by now, but the prompt is given only the first time.
  EXPECT_EQ(said.Count(Text(Msg::ChooseRetreatDisciple)), 1);
}

TEST_F(SpiritPool, TheDeadAndTheUntaughtGainNothingAndThePoolStaysReady) {
  Enter();
  BeginRetreat();
  Run("press ui_closestudy/window/img_back/btn_study\nwait 11");
  NpcManager::NpcDie(pupil);
  Run("wait 3\nrelease\nhidden ui_closestudy");
  // Finishing is also called directly, past the window, for a dead and for an untaught disciple.
  // Neither may start the pool's rest, so the time left stays 0.
  GameLogic::FinishCloseStudy(pupil);
  GameLogic::FinishCloseStudy(AddDisciple(0));
  EXPECT_EQ(Player::CloseStudy_CoolDownLeft, 0);
  EXPECT_NE(Npc::State[pupil], NpcState_Study);
}

}  // namespace
