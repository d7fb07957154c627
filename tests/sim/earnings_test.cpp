/*
 * Checks the sect's incomes: collected stones, the tribute of two kingdoms and trade trips,
 * together with the hint that a trade could start. The tests shorten or tick the timers in the
 * game state, then read the gains and lines from TipLog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "core/store.h"
#include "sim/earnings.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;

namespace {

TEST(Earnings, CollectingCoolsDownOnTheWorldClockAndBecomesAutomatic) {
  FoundWorld();
  int collects = 0;
  const Listener listener;
  Signals::StonesCollected.Connect(listener, [&](bool) { ++collects; });

  WorldTimePause();
  ClickGetMoney();
  // The world clock is paused, so these seconds do not run the cooldown down and the second click
  // collects nothing.
  RunSeconds(5);
  ClickGetMoney();
  EXPECT_EQ(collects, 1);

  WorldTimeContinue();
  // The cooldown can run out now, but without the AutoCollect policy nothing is collected until
  // someone clicks.
  RunSeconds(5);
  EXPECT_EQ(collects, 1);
  Management::StudyFinishState[KnownPolicy::AutoCollect] = 1;
  RunSeconds(5);
  EXPECT_EQ(collects, 1 + 5) << "three frames of cooldown, then one to collect";
}

TEST(Earnings, BothKingdomsPayTheirTributeTogether) {
  FoundWorld();
  const TipLog log;
  // A tick with both posts empty must not count towards the 300, or the tribute would come one
  // tick early.
  CheckExorcist();
  Exorcist::ExorcistId = {AddDisciple(), AddDisciple()};
  for (int tick = 0; tick < 299; ++tick) CheckExorcist();
  EXPECT_TRUE(log.gains.empty());
  CheckExorcist();
  // Both tributes are paid as one gain, 41'600 + 83'000 = 124'600, but told in two lines.
  EXPECT_THAT(log.gains, ElementsAre(124'600));
  EXPECT_THAT(log.lines, ElementsAre(Text(Msg::JinbangTribute, 41'600), Text(Msg::ShuiqinTribute, 83'000)));
  EXPECT_EQ(Exorcist::LeftTime, 300);
}

TEST(Earnings, TheFirstTripIsLuckyAndALossStopsTheTrade) {
  FoundWorld();
  Business::Businessman = {AddDisciple(), AddDisciple()};
  const TipLog log;
  std::map<std::int64_t, int> trips;
  for (int trip = 0; trip < 4000; ++trip) {
    // Set again for each trip because a loss leaves the trade idle. With LeftTime at 1 the next
    // check completes the trip.
    Business::State = TradeState::Running;
    Business::LeftTime = 1;
    CheckBusiness();
    ++trips[log.gains.back()];
    ASSERT_EQ(Business::State == TradeState::Idle, log.gains.back() == 140'000);
  }
  EXPECT_EQ(log.gains.front(), 300'000);
  EXPECT_TRUE(Store::IsYes("0firstbusiness"));
  // A loss comes in 15% of the trips, about 600 of 4000. The best result takes 21% of the
  // remaining 85%, about 714.
  EXPECT_NEAR(trips[140'000], 4000 * 0.15, 70);
  EXPECT_NEAR(trips[300'000], 4000 * 0.85 * 0.21, 70);
  EXPECT_EQ(trips.size(), 3u);
}

TEST(Earnings, TheWorldlyAffairsAskForAttentionWhenATradeCouldStart) {
  FoundWorld();
  EXPECT_FALSE(WorldlyAffairsWantAttention());
  const int trader = AddDisciple();
  EXPECT_TRUE(WorldlyAffairsWantAttention());
  // Once the trader has a post, the money decides: 199'999 is too little and 200'000 is enough.
  Business::Businessman[0] = trader;
  Player::Money = 199'999;
  EXPECT_FALSE(WorldlyAffairsWantAttention());
  Player::Money = 200'000;
  EXPECT_TRUE(WorldlyAffairsWantAttention());
  Business::State = TradeState::Running;
  EXPECT_FALSE(WorldlyAffairsWantAttention());
}

}  // namespace
