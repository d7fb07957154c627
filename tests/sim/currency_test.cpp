/*
 * Drives the money and gem rules by setting the global game state, calling one currency function
 * and reading the state, the store or the announced gains back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "core/store.h"
#include "design/game_define.h"
#include "sim/currency.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;

namespace {

TEST(Currency, AGainThatPassesTheCapIsCutAndNotCounted) {
  StartNewGame();
  Player::Money = GameDefine::maxMoney - 9;
  // Just 9 of the 100 fit under the cap. AllMoney stays 0, so a cut gain is not counted even for
  // the part that was paid.
  SetMoney(100);
  EXPECT_EQ(Player::Money, GameDefine::maxMoney);
  EXPECT_EQ(Player::AllMoney, 0);

  SetMoney(-9);
  SetMoney(9);
  EXPECT_EQ(Player::AllMoney, 9);

  SetGem(5);
  // 5 + INT_MAX does not fit an int, so the cap must hold without the sum wrapping round.
  SetGem(INT_MAX);
  EXPECT_EQ(Player::Gem, GameDefine::maxGem);
}

TEST(Currency, OnlyGainsPopUpAndAutomaticCollectingDoesNot) {
  StartNewGame();
  TipLog log;
  SetMoney(-5);
  SetMoney_ClickGetMoney(1);
  Management::StudyFinishState[KnownPolicy::AutoCollect] = 1;
  // This 2 is paid but not announced: the money ends at -5 + 1 + 2 + 3 = +1.
  SetMoney_ClickGetMoney(2);
  SetMoney(3);
  SetGem(4);
  SetGem(-4);
  EXPECT_THAT(log.gains, ElementsAre(1, 3, 4));
  EXPECT_EQ(Player::Money, GameDefine::startMoney + 1);
}

TEST(Currency, CarryOverGemsDropAnAdditionThatWouldPassTheCap) {
  StartNewGame();
  Store::SetInt("leftgem", 999'999'990);
  // 999'999'990 + 40 would pass the cap, and the whole addition is dropped, not cut as in SetGem.
  // The 9 below lands exactly on the cap.
  for (const int add : {40, INT_MAX, 0, -5}) SetAllGem(add);
  EXPECT_EQ(Store::GetInt("leftgem"), 999'999'990);
  SetAllGem(9);
  EXPECT_EQ(Store::GetInt("leftgem"), GameDefine::maxGem);
}

TEST(Currency, TheMoneyScaleStopsRisingAfterItsTable) {
  for (const auto& [year, scale] : {std::pair{1, 8.0f}, {4, 10.0f}, {16, 11.2f}, {200, 11.2f}}) {
    World::Time[0] = year;
    EXPECT_EQ(GetMoneyScale(), scale);
  }
}

}  // namespace
