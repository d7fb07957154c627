/*
 * Checks the free draws, the ad draws, the badge and the weights of the prizes. CheckChou is the
 * tick that runs the cooldowns down; the tests call it by hand and move the year and the calendar
 * day themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/clock.h"
#include "sim/currency.h"
#include "sim/draws.h"
#include "sim/items.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;

namespace {

TEST(Draws, CooldownsWaitForTheFifthYear) {
  StartNewGame();
  World::Time[0] = 4;
  CheckChou();
  EXPECT_EQ(Player::ChouLeftTime, 1);
  World::Time[0] = 5;
  CheckChou();
  // One tick brought the wait to 0, and a further one must not take it below.
  CheckChou();
  EXPECT_EQ(Player::ChouLeftTime, 0);
}

TEST(Draws, AdDrawsCoolDownRunOutAndReturnWithTheNextDay) {
  StartNewGame();
  World::Time[0] = 5;
  CountAdDraw(DrawKind::Item);
  // 299 of the 300 ticks leave the item draw blocked by one. The disciple draw has its own
  // cooldown and stays free.
  for (int tick = 0; tick < 299; ++tick) CheckChou();
  EXPECT_FALSE(CheckCanChou_Ad(DrawKind::Item));
  EXPECT_TRUE(CheckCanChou_Ad(DrawKind::Disciple));
  CheckChou();
  EXPECT_TRUE(CheckCanChou_Ad(DrawKind::Item));

  CountAdDraw(DrawKind::Item);
  CountAdDraw(DrawKind::Item);
  // With three ad draws used today the cooldown stands still at 300, so even 400 ticks free
  // nothing. The next day lifts the block at once, without waiting for those 300.
  for (int tick = 0; tick < 400; ++tick) CheckChou();
  EXPECT_FALSE(CheckCanChou_Ad(DrawKind::Item));
  EXPECT_EQ(AdDrawCooldown(DrawKind::Item), 300);

  Clock::Advance(24 * 3600);
  EXPECT_TRUE(CheckCanChou_Ad(DrawKind::Item));
}

TEST(Draws, TheBadgeFollowsTheGemsOnceTheAdsAreUsedUp) {
  StartNewGame();
  CountAdDraw(DrawKind::Item);
  CountAdDraw(DrawKind::Disciple);
  Player::ChouLeftTime = 0;
  std::vector<bool> badge;
  const Listener listener;
  Signals::DrawsChecked.Connect(listener, [&](bool shown) { badge.push_back(shown); });
  // These are changes, not totals: one gem after the 99 turns the badge on, and taking 100 away
  // turns it off.
  for (const int gems : {99, 1, -100}) SetGem(gems);
  EXPECT_THAT(badge, ElementsAre(false, true, false));
}

TEST(Draws, EveryPrizeComesUpByItsWeight) {
  StartNewGame();
  constexpr int Rounds = 17'800;
  std::map<std::pair<int, int>, int> seen;
  Listener listener;
  Signals::RewardPaid.Connect(listener, [&](const RewardList& paid) { ++seen[{paid[0].id, paid[0].count}]; });
  for (int round = 0; round < Rounds; ++round) DrawItem();

  // Must come before the lookups below, since operator[] on a map adds a missing key and would
  // raise the size.
  EXPECT_EQ(seen.size(), 13);
  // The spread for 2000 hits in 17'800 rounds is about 42, so a tolerance of 150 is some 3.5
  // standard deviations.
  EXPECT_NEAR((seen[{31, 2}]), 2000, 150);
  EXPECT_NEAR((seen[{14, 1}]), 1000, 110);
  EXPECT_NEAR((seen[{RewardId::Money, 500'000}]), 1800, 150);
}

}  // namespace
