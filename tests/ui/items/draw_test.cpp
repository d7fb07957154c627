/*
 * Drives the draw window through the real scene: buttons are tapped, time is waited out, and the
 * gems, disciples, clock and messages are then read back from the game state. Open builds a world
 * with a chosen number of gems, and Tap presses a button inside the window. The tests follow a
 * draw from payment to delivery, through a save and restarts, and through the refusals that must
 * cost nothing.
 */
#include "screen/screen_test.h"
#include "sim/npc_queries.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "ui/items/draw_window.h"
#include "ui/offers/ad_flow.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace World = GameData::World;

namespace {

class DrawWindow : public ScreenTest {
 protected:
  // The year and the gems are written after FoundWorld and before Enter, so the scene starts with
  // them already in place.
  void Open(int gems) {
    FoundWorld();
    World::Time[0] = GameDefine::ShowChouYear;
    Player::Gem = gems;
    Enter();
    Scene::Get<UI_Mystery>().OpenWindow();
  }

  void Tap(const std::string& button) { game->Tap("ui_mystery/window/" + button); }
};

TEST_F(DrawWindow, AnItemDrawHoldsTheWorldForTwoSecondsAndThenPays) {
  Open(100);
  Run(R"(
    tap ui_mystery/window/btn_chou
    wait 1.9
    shown ui_ani/chou_ani
    shown ui_mystery/window/produce_tip
    hidden ui_mystery/window/btn_chou2
    hidden ui_reward
  )");
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_FALSE(GameLogic::TimeGo);
  EXPECT_FALSE(game->CanTap(game->At("ui_mystery/window/btn_close")));

  // Together with the 1.9 above this makes 2.1 seconds, just past the end of the animation. The
  // second tap on btn_chou finds 0 gems and is refused, which leaves the window free to close and
  // the clock to run again.
  Run(R"(
    wait 0.2
    hidden ui_ani/chou_ani
    tap ui_reward/window/btn_close
    tap ui_mystery/window/btn_chou
    tap ui_mystery/window/btn_close
  )");
  EXPECT_TRUE(GameLogic::TimeGo);
  EXPECT_TRUE(said.Has(Msg::NotEnoughGems));
}

TEST_F(DrawWindow, ADrawInterruptedByASaveIsPaidExactlyOnce) {
  Open(1600);
  Player::MaxStudentNum = 10;
  const int disciples = GameData::GetStudentNum();
  Tap("btn_chou2");
  // The pause falls while the draw is still undelivered. The disciple must then arrive once, not
  // once from the save and again from the animation.
  game->Pause();
  Run("wait 3\nshown ui_npcInfo");
  EXPECT_EQ(said.Count(Text(Msg::DrawFoundDisciple)), 1);
  EXPECT_EQ(GameData::GetStudentNum(), disciples + 1);

  CrashAndRestart();
  Scene::Get<UI_Mystery>().OpenWindow();
  Tap("btn_chou2");
  // The restart comes straight after the second tap, with no wait for delivery. Two draws of 800
  // use up the 1600 gems, and both disciples must be there.
  Restart();
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_EQ(GameData::GetStudentNum(), disciples + 2);
  EXPECT_EQ(GameData::GetNpcPrefabType(Npc::Count() - 1), NpcPrefabType_ChouStudent);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(DrawWindow, EachAdButtonAsksForItsOwnAd) {
  Open(0);
  Player::MaxStudentNum = 10;
  for (const auto& [button, adType] : {std::pair{"btn_chou_ad", "AD-05"}, {"btn_chou2_ad", "AD-06"}}) {
    Tap(button);
    EXPECT_EQ(Settings::CurAdType, adType);
    game->Play(10);
  }
}

TEST_F(DrawWindow, RefusalsChargeNothing) {
  Open(0);
  // With the clock stopped, the waits of 1 and 300 stay the same from the first refusal to the
  // last.
  GameLogic::WorldTimePause();
  GameLogic::CountAdDraw(DrawKind::Item);
  GameLogic::CountAdDraw(DrawKind::Disciple);
  Player::ChouLeftTime = 1;
  const struct {
    const char* button;
    int gems, disciples, room;
    GameTip::Words answer;
  } refusals[] = {
      {"btn_chou", 99, 0, 10, Msg::NotEnoughGems},
      {"btn_chou", 100, 0, 10, Text(Msg::ItemDrawWait, 1)},
      {"btn_chou_ad", 0, 0, 10, Text(Msg::ItemDrawWait, 300)},
      {"btn_chou2", 799, 100, 10, Msg::NotEnoughGems},
      {"btn_chou2", 800, 10, 10, Msg::NotEnoughHousing},
      {"btn_chou2_ad", 0, 10, 10, Msg::NotEnoughHousing},
      {"btn_chou2_ad", 0, 0, 10, Notice::FreeDrawsSpentToday},
      {"btn_chou2", 800, 100, 200, Msg::DrawDiscipleLimit},
  };
  // The rows also fix which reason wins when several apply. With 99 gems and a wait of 1 the
  // answer is the gems, and with 799 gems and 100 disciples in 10 places it is the gems again.
  // With 100 disciples and room for 200, the disciple limit still refuses.
  for (const auto& [button, gems, disciples, room, answer] : refusals) {
    SCOPED_TRACE(answer.text);
    Player::Gem = gems;
    Player::NormalStudent = disciples;
    Player::MaxStudentNum = room;
    said.Clear();
    Tap(button);
    EXPECT_TRUE(said.Has(answer));
    EXPECT_EQ(Player::Gem, gems);
    EXPECT_FALSE(PendingResult::AnyWaiting());
  }
  Run(R"(
    wait 1
    expect ui_mystery/window/btn_chou_ad/adcooldown/time 5:0
    hidden ui_mystery/window/btn_chou_ad/adplay
    expect ui_mystery/window/btn_chou2_ad/state 今日次数用完
    hidden ui_mystery/window/btn_chou2_ad/adcooldown
  )");
}

}  // namespace
