#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/store.h"
#include "design/game_define.h"
#include "design/shop.h"
#include "sim/ad_rewards.h"
#include "sim/draws.h"
#include "sim/game_start.h"
#include "sim/pending.h"
#include "sim/purchases.h"
#include "sim/saving.h"
#include "sim/social_rewards.h"
#include "state/device_keys.h"
#include "state/game_data.h"
#include "state/slot_snapshot.h"
#include "support/disk_limit.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

using namespace GameData;

// A game continued from a real folder. A crash is a reopening of the folder: what the frames committed stays.
class DeviceSeam : public testing::Test {
 protected:
  DeviceSeam() {
    FoundWorld();
    Player::Gem = 0;
    World::Time = {21, 2};
    SaveInstallation(folder_.Path());
    Crash();
    RestartGame();
  }

  ~DeviceSeam() override { Store::Close(); }

  static void EndFrame() {
    if (const Store::Failure failure = CommitFrame()) throw std::runtime_error(*failure);
  }

  void Crash() const {
    if (const Store::Failure failure = Store::Open(folder_.Path())) throw std::runtime_error(*failure);
  }

  static auto DeviceSnapshot() {
    std::vector<std::string> keys(DeviceKeys::Named.begin(), DeviceKeys::Named.end());
    for (const auto prefix : {DeviceKeys::FreeItemDraws, DeviceKeys::AdItemDraws,
                              DeviceKeys::FreeDiscipleDraws, DeviceKeys::AdDiscipleDraws}) {
      keys.push_back(std::string(prefix) + Clock::LocalDate());
    }
    keys.push_back(Clock::LocalDate());
    keys.push_back("0" + std::string(DeviceKeys::FirstTradeSuffix));
    std::map<std::string, std::tuple<Store::Kind, int, float, std::string>> values;
    for (const std::string& key : keys) {
      values[key] = {Store::KindOf(key), Store::GetInt(key), Store::GetFloat(key), Store::GetString(key)};
    }
    return values;
  }

  // Ends the frame and crashes: the slot on disk must be the game of that moment, and so must the device's
  // keys, the day's draws and share among them.
  void ExpectTheDiskToHoldThisMoment(const std::string& what) {
    EndFrame();
    const auto device = DeviceSnapshot();
    const auto state = StateSnapshot();
    Crash();
    EXPECT_EQ(DeviceSnapshot(), device) << what;
    EXPECT_EQ(SlotSnapshot("0"), state) << what;
    RestartGame();
  }

 private:
  TempDir folder_;
};

TEST_F(DeviceSeam, AClaimedAdAwardReachesTheDiskWithTheGameThatClaimedIt) {
  for (int claim = 1; claim <= 2; ++claim) {
    Settings::viewAD_Award = Settings::AwardAd::Watched;
    Settings::GetADAward();
    ExpectTheDiskToHoldThisMoment("claim " + std::to_string(claim));
    EXPECT_EQ(Store::GetInt("leftgem"), claim * GameDefine::awardGem);
    EXPECT_EQ(Player::ADAward_Count, claim);
  }
}

// What was earned stays off the disk with the game. What the player chose of the device, the language
// above all, which is chosen by leaving the game, is no part of it and is kept.
TEST_F(DeviceSeam, AGameThatWouldNotLoadKeepsTheDevicesKeysOffTheDiskToo) {
  Herb::HerbLevel = 99;  // the state layer refuses to write it
  Settings::viewAD_Award = Settings::AwardAd::Watched;
  Settings::GetADAward();
  Store::SetInt(LanguageBase::LanguageKey, LanguageBase::Traditional);
  Store::SetYes(DeviceKeys::MusicOn, false);
  EXPECT_TRUE(CommitFrame());
  // Leaving for the title: the save fails, and the title's frames commit plainly.
  EXPECT_FALSE(SaveNow());
  LeaveGame();
  EXPECT_FALSE(CommitFrame());
  Crash();
  EXPECT_FALSE(Store::HasKey("leftgem"));
  EXPECT_EQ(Store::GetInt(LanguageBase::LanguageKey), LanguageBase::Traditional);
  EXPECT_EQ(Store::GetString(DeviceKeys::MusicOn), "no");
}

TEST_F(DeviceSeam, AnAdDrawIsCountedOnDiskOnlyWithItsPrize) {
  PendingResult prize;
  GameLogic::CountAdDraw(DrawKind::Item);
  prize.Schedule(1, [] { GameLogic::DrawItem(); });
  EndFrame();
  Crash();
  EXPECT_EQ(Store::GetInt("AD_Chou" + Clock::LocalDate()), 0) << "counted while the prize was still owed";

  RestartGame();
  GameLogic::CountAdDraw(DrawKind::Item);
  prize.Schedule(1, [] { GameLogic::DrawItem(); });
  RunSeconds(1.25f);
  ExpectTheDiskToHoldThisMoment("the prize paid");
  EXPECT_EQ(Store::GetInt("AD_Chou" + Clock::LocalDate()), 1);
  EXPECT_GT(Player::Chou_Ad_Cooldown, 0);
}

TEST_F(DeviceSeam, EveryDeviceKeyThatARuleWritesTravelsWithTheSlot) {
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"a gem pack",
       [] { EXPECT_EQ(Purchases::GrantPack(GameConfig::Pay[1], "p1"), Purchases::Grant::Paid); }},
      {"a recharge disciple", [] { EXPECT_NE(Purchases::GetStudent(0), None); }},
      {"a share",
       [] {
         Store::SetString(Clock::LocalDate(), "canget");
         EXPECT_EQ(Store::Commit(), std::nullopt);
         EXPECT_TRUE(Settings::FinishShare());
       }},
      {"a review", [] { Settings::ToReview(); }},
      {"the review award", [] { Settings::GetReviewaward(); }},
      {"a free draw", [] { GameLogic::CountFreeDraw(DrawKind::Disciple); }},
  };
  for (const auto& [what, action] : actions) {
    ++Player::AwardLeftTime;  // changes the slot, so that an old slot on disk shows
    action();
    ExpectTheDiskToHoldThisMoment(what);
  }
  EXPECT_EQ(Store::GetInt("leftgem"), Player::Gem - GameDefine::shareAwardGem);
  EXPECT_TRUE(Store::IsYes("Mark_RechargeReward01") && Purchases::HasStudent(0));
  EXPECT_TRUE(Store::IsYes("getreviewaward"));
}

// A crash after the save and before the store heard "complete" makes the store deliver again: the id that
// came with the grant stops a second payment, and one that a failed save did not keep does not.
TEST_F(DeviceSeam, APurchaseIsPaidOnceThoughItIsDeliveredAgain) {
  const auto& pack = GameConfig::Pay[1];
  {
    const DiskLimit full(0);
    EXPECT_EQ(Purchases::GrantPack(pack, "first"), Purchases::Grant::NotSaved);
  }
  ExpectTheDiskToHoldThisMoment("a pack that was not saved");
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_FALSE(Store::HasKey("grantedPurchases"));

  EXPECT_EQ(Purchases::GrantPack(pack, "first"), Purchases::Grant::Paid);
  ExpectTheDiskToHoldThisMoment("the pack saved");
  for (int delivery = 0; delivery < 2; ++delivery) {
    EXPECT_EQ(Purchases::GrantPack(pack, "first"), Purchases::Grant::PaidBefore);
  }
  EXPECT_EQ(Purchases::GrantPack(pack, "second"), Purchases::Grant::Paid);
  ExpectTheDiskToHoldThisMoment("another purchase of the same pack");
  EXPECT_EQ(Player::Gem, 2 * pack.IAPParam);
  EXPECT_FLOAT_EQ(Store::GetFloat("rechargeAmount"), 2 * pack.Cost);

  // A store's file put back from a backup delivers a purchase of long ago again.
  for (int id = 0; id < 40; ++id)
    ASSERT_EQ(Purchases::GrantPack(pack, std::to_string(id)), Purchases::Grant::Paid);
  Crash();
  RestartGame();
  for (const char* id : {"first", "second", "0", "39"})
    EXPECT_EQ(Purchases::GrantPack(pack, id), Purchases::Grant::PaidBefore) << id;
  EXPECT_EQ(Player::Gem, 42 * pack.IAPParam);
}

}  // namespace
