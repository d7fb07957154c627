/*
 * Plays through the ui_department window and its ui_belief and ui_sushi sheets, from building and
 * upgrading to posting disciples and recalling them. Tests write player and sect state directly,
 * tap through scripts in which ~ stands for the current sheet, then compare both labels and game
 * data. Open stops the clock to keep sums exact; where a countdown has to end, its remaining time
 * is set to 1 and the clock started. Prices are tried from both sides: one unit short is refused,
 * the exact sum is accepted and leaves zero.
 */
#include "design/game_config.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/affairs.h"
#include "ui/halls/department_window.h"
#include "ui/halls/hall_test.h"
#include "ui/offers/ad_flow.h"

namespace {

using namespace GameData;

const std::string Sheet = "ui_department/window/img_back";
// This sheet and the next lie beside img_back, not below it, so a script has to change its base
// path to reach them.
const std::string Outside = "ui_department/window/ui_belief/window";
const std::string Worldly = "ui_department/window/ui_sushi/window";

class AffairsWindow : public HallTest {
 protected:
  // With the clock stopped, so that no upkeep disturbs the sums.
  void Open(std::int64_t money) {
    Enter();
    GameLogic::WorldTimePause();
    // Set after the clock has stopped and before the window opens, so the window first draws with
    // exactly this sum.
    Player::Money = money;
    ::Scene::Get<UI_Department>().OpenWindow();
  }
};

TEST_F(AffairsWindow, BuildsTheLastHouseForExactlyItsPrice) {
  // One house short of the limit: once it is built, tip_max takes the place of the button. With
  // one disciple, 90 places show as 1 used and 89 free.
  Player::MaxStudentNum = 90;
  AddDisciple();
  Open(199'999);
  RunIn(Sheet, "expect ~/house/num 已用：1     可用：89\ntap ~/house/btn_add");
  EXPECT_TRUE(said.Has(Msg::NotEnoughMoney));

  ++Player::Money;
  // In a raw string \n stays a backslash and an n, which keeps the label on one script line. In
  // the ordinary strings of these tests it is a real line break and separates commands.
  RunIn(Sheet, R"(
    tap ~/house/btn_add
    hidden ~/house/btn_add
    expect ~/house/time 正在建造\n3:20
  )");
  EXPECT_EQ(Player::Money, 0);

  Player::AddMaxStudentNum_LeftTime = 1;
  GameLogic::WorldTimeContinue();
  RunIn(Sheet, R"(
    play 3
    shown ~/house/tip_max
    hidden ~/house/time
    hidden ~/house/btn_add
    tap ~/student/btn_select
    shown npclist
  )");
}

TEST_F(AffairsWindow, UpgradesTheArrayAndOffersItsAdOnce) {
  Open(304'999);
  RunIn(Sheet, "tap ~/zhen/btn_levelup");
  EXPECT_TRUE(said.Has(Msg::NotEnoughMoney));

  ++Player::Money;
  // The wait of 1.1 lets the window take up money that was changed behind its back before the
  // labels are checked.
  RunIn(Sheet, R"(
    wait 1.1
    hidden ~/zhen/btn_levelup/tip
    hidden ~/zhen/btn_ad
    tap ~/zhen/btn_levelup
    hidden ~/zhen/btn_levelup
    expect ~/zhen/time 正在升级 59:10
    tap ~/zhen/btn_ad
  )");
  EXPECT_EQ(Player::Money, 0);
  EXPECT_EQ(Settings::CurAdType, "AD-04");

  // Tapping the button only names the ad to show. The mark of a viewed ad is set by hand here, and
  // the button must then stay hidden.
  Player::AdViewMark[AdMark_ArrayUpgrade] = 1;
  RunIn(Sheet, "wait 1.1\nhidden ~/zhen/btn_ad");
}

TEST_F(AffairsWindow, RepairsAtTheNextLevelsPriceAndTheTopLevelAtItsOwn) {
  Open(0);
  // Level 3 is charged the RepairCost of row 4. Level 19 is the top and has no next row, so it is
  // charged its own.
  for (const auto& [level, pricedBy] : {std::pair{3, 4}, {19, 19}}) {
    const int price = GameConfig::Zhen[pricedBy].RepairCost;
    Schools::ZhenLevel[PlayerSchool] = level;
    Schools::ZhenState[PlayerSchool] = ArrayState::Broken;
    Schools::ZhenLife[PlayerSchool] = 0;
    Player::Money = price - 1;
    RunIn(Sheet, "wait 1.1\ntap ~/zhen/btn_repair\nexpect ~/zhen/btn_repair/cost " + std::to_string(price));

    ++Player::Money;
    RunIn(Sheet,
          "tap ~/zhen/btn_repair\nexpect ~/zhen/state 正在修复\nexpect ~/zhen/att/effect/num 0(0.00%)");
    EXPECT_EQ(Player::Money, 0);
  }
}

TEST_F(AffairsWindow, RecallingAnAgentKeepsTheirPostAndMovesTheNextOneUp) {
  const int elder = AddDisciple();
  const int other = AddDisciple();
  Open(0);
  // Both are appointed through the third seat, yet seats fill from the front: elder lands in #0
  // and other in #1.
  for (const int PId : {elder, other}) {
    RunIn(Sheet, "tap ~/journalist/scroll/grid/#2");
    Pick(PId);
  }
  // The second post is written to all three places that describe it, because the world has to be
  // consistent when the test ends.
  Management::ElderId[0] = elder;
  Npc::Department[elder] = Department::MainHall;
  Npc::Position[elder] = Position::Elder;

  RunIn(Sheet, "tap ~/journalist/scroll/grid/#0");
  Release();
  // The list closes up instead of leaving a gap: {elder, other} becomes {other}, so seat #0 now
  // carries other and seat #1 reads as empty.
  EXPECT_EQ(Player::Journalists, std::vector{other});
  EXPECT_EQ(Management::ElderId[0], elder);
  EXPECT_EQ(game->At(Sheet + "/journalist/scroll/grid/#0").Tag().ID2, other);
  RunIn(Sheet, R"(
    expect ~/journalist/scroll/grid/#1/name 无
    expect ~/journalist/coverage 覆盖范围：34%
    tap ~/journalist/btn_help
    shown ui_gamehelp
  )");
}

TEST_F(AffairsWindow, ListsAffairsUntilTheyEndAndClosesWithTheLastSuccess) {
  const int PId = AddDisciple();
  const int expiring = AddErrand();
  const int errand = AddErrand();
  Open(0);
  RunIn(Sheet, "expect ~/affair/belief/num 2\nshown ~/affair/btn_belief/tip\ntap ~/affair/btn_belief");

  // While a sect is attacking, the deal button gives a message and no disciple list. The mark is
  // taken back below so that the same tap can succeed.
  Schools::EnemySchoolId[PlayerSchool] = 1;
  RunIn(Outside, "tap ~/list/scroll/grid/#1/btn_deal\nhidden npclist");
  EXPECT_TRUE(said.Has(Msg::SectUnderAttack));
  Schools::EnemySchoolId[PlayerSchool] = None;

  RunIn(Outside, "tap ~/list/scroll/grid/#1/btn_deal");
  Pick(PId);
  EXPECT_EQ(Belief::NpcId[errand], PId);
  Belief::ValidTime[expiring] = 1;
  GameLogic::WorldTimeContinue();
  // Rows are addressed by errand, not by position: #1 remains the accepted errand even after the
  // expired #0 has left the list.
  RunIn(Outside + "/list/scroll/grid", R"(
    hidden ~/#1/btn_deal
    expect ~/#1/time 2:0
    expect ~/#1/reward/num 25000
    play 3
    hidden ~/#0
  )");

  // The last errand succeeds, which closes the sheet without a tap and clears the tip on its
  // button. Opened again, the sheet shows tip_none.
  Belief::LeftTime[errand] = 1;
  RunIn(Sheet, R"(
    play 3
    hidden ui_department/window/ui_belief
    contains ~/record/new 处理门外事务成功
    hidden ~/affair/btn_belief/tip
    tap ~/affair/btn_belief
  )");
  RunIn(Outside, "shown ~/tip_none\ntap ~/btn_close");
  RunIn(Sheet, "tap ~/record/btn_record\ncontains ui_record/img_back/scroll/grid/@0/record 处理门外事务成功");
}

TEST_F(AffairsWindow, ShowsOnlyWholeAffairsDownToTheLast) {
  int last = None;
  for (int errand = 0; errand < 7; ++errand) last = AddErrand();
  Open(0);
  RunIn(Sheet, "tap ~/affair/btn_belief\ndraw");
  // Rows are checked for being cut off at the top of the list and again at its end, where the last
  // errand must also be within reach of a tap.
  const Node list = game->At(Outside + "/list/scroll");
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  ScrollToEnd(list);
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  RunIn(Outside, "tap ~/list/scroll/grid/#" + std::to_string(last) + "/btn_deal\nshown npclist");
}

TEST_F(AffairsWindow, PostsAPreceptorAndTradesUntilTheTraderIsRecalled) {
  const int preceptor = AddDisciple(7);
  const int trader = AddDisciple(1);
  Open(199'999);
  RunIn(Sheet, "tap ~/sushi/btn_sushi");
  RunIn(Worldly, "hidden ~/Exorcist/time\ntap ~/Exorcist/Exorcist02");
  Pick(preceptor);
  game->CloseTips();
  EXPECT_EQ(Exorcist::ExorcistId[1], preceptor);

  RunIn(Worldly, "shown ~/Exorcist/time\ntap ~/Business/btn_business\ntap ~/Business/Businessman01");
  EXPECT_TRUE(said.Has(Msg::PickDiscipleFirst));
  Pick(trader);
  game->CloseTips();
  // Closing a tip can set the clock going again, so it is stopped and the money set anew before
  // the exact price is tried.
  GameLogic::WorldTimePause();
  Player::Money = 199'999;
  RunIn(Worldly, "tap ~/Business/btn_business");
  EXPECT_TRUE(said.Has(Msg::NotEnoughMoney));

  ++Player::Money;
  RunIn(Worldly + "/Business", R"(
    wait 1.1
    shown ~/btn_business/tip
    tap ~/btn_business
    hidden ~/btn_business
    expect ~/time 3:0后将完成一次交易
    tap ~/Businessman01
  )");
  EXPECT_EQ(Player::Money, 0);
  Release();
  // Recalling the trader in mid-trade suspends the trade: neither a countdown nor a button to
  // start another is shown.
  RunIn(Worldly + "/Business", "shown ~/tip_suspended\nhidden ~/time\nhidden ~/btn_business");

  ::Scene::Get<UI_Department>().CloseWindow();
  ::Scene::Get<UI_Department>().OpenWindow();
  // The window has to open and close normally with the trade still suspended.
  Run("tap ui_department/window/btn_close\nhidden ui_department");
}

}  // namespace
