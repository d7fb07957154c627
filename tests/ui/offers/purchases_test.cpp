#include <fmt/core.h>
#include <QQuickItem>

#include <algorithm>
#include <fstream>
#include <tuple>

#include "core/store.h"
#include "design/shop.h"
#include "services/demo_store.h"
#include "services/purchase_book.h"
#include "sim/npc_queries.h"
#include "sim/world_clock.h"
#include "support/disk_limit.h"
#include "support/installation.h"
#include "support/invariants.h"
#include "ui/offers/cashier.h"
#include "ui/offers/offers_test.h"
#include "ui/offers/pay_window.h"

namespace {

using namespace GameData;

// A full disk: a file may be written over where it already holds bytes, but nothing may be added to the
// game's saves. The store's own file was made at its full size when the store started.
class FullDisk : public DiskLimit {
 public:
  FullDisk() : DiskLimit(PurchaseBook::FileSize) {}
};

class GemPacks : public OffersTest {
 protected:
  void SetUp() override {
    KeepTheCompiledQmlApart();
    OffersTest::SetUp();
  }

  std::filesystem::path BookFile() const { return folder.Path() / "demo_store.purchases"; }
  PurchaseBook Book() const { return PurchaseBook(BookFile()); }

  void Ask(int pack) {
    if (!game->At("ui_pay").IsShown()) game->Tap("information/img_back/gem");
    game->Tap(fmt::format("ui_pay/window/list/grid/#{}/btn_iap", pack));
  }

  // Confirms in the store's sheet and waits for the mask to close.
  void Pay() { Run("wait 1\ntap demo_store/btn_buy\nwait 1\nhidden ui_restore"); }

  void Buy(int pack) {
    Ask(pack);
    Pay();
    game->CloseTips();
  }
};

TEST_F(GemPacks, EachPaysItsGemsAndIsOnDiskAtOnce) {
  Enter();
  int gems = 0;
  for (int pack = 0; pack < 5; ++pack) {
    const auto& row = GameConfig::Pay[pack];
    Buy(pack);
    EXPECT_EQ(Player::Gem, gems += row.IAPParam);
    EXPECT_TRUE(said.Has(fmt::format("购买成功：仙晶{}", row.IAPParam)));
    EXPECT_EQ(Reported("Pay_Count", std::string(row.IAPID)), 1);
  }
  Run("expect ui_pay/window/gem/num 90600\ntap ui_pay/window/btn_close");
  CrashAndRestart();
  EXPECT_EQ(Player::Gem, 90600);
  EXPECT_EQ(Store::GetInt("leftgem"), 90600);
  EXPECT_FLOAT_EQ(Store::GetFloat("rechargeAmount"), 150.95f);
}

// The store forgets a purchase once it is told that it is complete: by then the pack must be on disk.
TEST_F(GemPacks, ACrashRightAfterTheStoreWasAnsweredLosesNothing) {
  Enter();
  Ask(1);
  Run("wait 1\nexpect demo_store/price US$4.99\ntap demo_store/btn_buy");
  game->Wait(DemoStore::AnswerTime + 1 / 64.f);
  EXPECT_FALSE(said.Has(Msg::PurchaseSucceeded)) << "the tip waits for its moment";
  CrashAndRestart();
  EXPECT_EQ(Player::Gem, 3000);
  EXPECT_EQ(Store::GetInt("leftgem"), 3000);
  EXPECT_EQ(Store::GetFloat("rechargeAmount"), 4.99f);
}

TEST_F(GemPacks, APackThatCannotBeSavedIsNotGrantedAndTheStoreDeliversItAgain) {
  Enter();
  Ask(1);
  {
    const FullDisk full;
    Pay();
    EXPECT_EQ(Player::Gem, 0);
    EXPECT_FALSE(Store::HasKey("leftgem") || Store::HasKey("rechargeAmount"));
    EXPECT_FALSE(said.Has(Msg::PurchaseSucceeded));
    EXPECT_TRUE(said.Has(Notice::SaveFailedNoSpace));
    EXPECT_TRUE(said.Has(Notice::PurchaseHeld));
    EXPECT_FALSE(GameLogic::TimeGo)
        << "the closing mask let the world go on under the tip of the failed save";
  }
  game->Wait(DemoStore::RedeliveryTime);
  game->CloseTips();
  EXPECT_TRUE(said.Has(Msg::PurchaseSucceeded));
  EXPECT_FALSE(Book().Held());
  CrashAndRestart();
  EXPECT_EQ(Player::Gem, 3000);
  EXPECT_EQ(Store::GetInt("leftgem"), 3000);
  EXPECT_EQ(Store::GetFloat("rechargeAmount"), 4.99f);
}

// The store keeps what it could not hand over on the device, and hands it over again when the game next
// meets it, even after the player quit while the disk was full.
TEST_F(GemPacks, APackLeftPendingIsDeliveredAtTheNextStart) {
  Enter();
  Ask(1);
  {
    const FullDisk full;
    Pay();
    game->CloseTips();
    Run("tap ui_pay/window/btn_close\ntap mainUI/function/img_back/btns/btn_setting\n"
        "tap ui_setting/window/btns/btn_quit");
    EXPECT_TRUE(game->QuitRequested());
    Restart();
  }
  ASSERT_EQ(Book().Held().value_or(Purchase()).productId, GameConfig::Pay[1].IAPID);
  Restart();
  game->Wait(DemoStore::AnswerTime + 0.5f);
  game->CloseTips();
  CrashAndRestart();
  EXPECT_EQ(Player::Gem, 3000);
  EXPECT_EQ(Store::GetFloat("rechargeAmount"), 4.99f);
  EXPECT_FALSE(Book().Held());
}

// The disk is full before the store could keep the purchase: it takes nothing, and nothing comes later.
TEST_F(GemPacks, APurchaseThatTheStoreCannotKeepIsNotMade) {
  Enter();
  std::filesystem::remove(BookFile());
  Ask(1);
  {
    const DiskLimit full(0);
    Pay();
    EXPECT_TRUE(said.Has(Msg::PurchaseFailed));
  }
  game->Wait(DemoStore::RedeliveryTime + 1);
  EXPECT_FALSE(Book().Held());
  EXPECT_FALSE(Store::HasKey("rechargeAmount"));
  EXPECT_TRUE(said.Has(Notice::PurchaseNotKeptNoSpace));
}

// A crash after the save and before the store heard that the purchase was complete: the store delivers it
// again, and the game, which saved its id with the gems, does not pay it twice.
TEST_F(GemPacks, APurchaseDeliveredAgainAfterACrashIsPaidOnce) {
  Enter();
  Buy(1);
  const std::string id = Store::GetString("grantedPurchases");
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(Book().Keep(Purchase{id, std::string(GameConfig::Pay[1].IAPID)}));
  CrashAndRestart();
  game->Wait(DemoStore::AnswerTime + 0.5f);
  EXPECT_FALSE(Book().Held());
  EXPECT_FALSE(said.Has(Msg::PurchaseSucceeded));
  Buy(0);
  CrashAndRestart();
  EXPECT_EQ(Player::Gem, 3600);
  EXPECT_FLOAT_EQ(Store::GetFloat("rechargeAmount"), 5.98f);
}

// The tip that the first failed save opens and the line of the held purchase come together.
class HeldOnAFullDisk : public GemPacks, public testing::WithParamInterface<std::tuple<int, int>> {};

INSTANTIATE_TEST_SUITE_P(Screens, HeldOnAFullDisk,
                         testing::Combine(testing::Values(1280, 1600), testing::Values(0, 1)));

TEST_P(HeldOnAFullDisk, TheLinesLeaveTheTipsTitleInSight) {
  height = std::get<0>(GetParam());
  Enter(std::get<1>(GetParam()));
  Ask(1);
  {
    const FullDisk full;
    Pay();
  }
  game->Draw();
  const QList<QQuickItem*> frame = game->At("tips/open").Children().back()["img_back"].Item()->childItems();
  const auto plaque = std::ranges::find_if(
      frame, [](const QQuickItem* piece) { return piece->property("sprite") == "art/ui/kit/plaque"; });
  ASSERT_NE(plaque, frame.end());
  const QRectF title = (*plaque)->mapRectToScene((*plaque)->boundingRect());
  int lines = 0;
  for (const Node& band : game->At("messages").Children()) {
    for (const Node& line : band.Children()) {
      if (!line.IsShown()) continue;
      ++lines;
      EXPECT_FALSE(line.Item()->mapRectToScene(line.Item()->boundingRect()).intersects(title))
          << line["msg"].Text();
    }
  }
  EXPECT_GE(lines, 1);
}

TEST_F(GemPacks, AFailureOrAnUnknownProductPaysNothingAndFreesTheClock) {
  Enter();
  Ask(0);
  EXPECT_FALSE(GameLogic::TimeGo);
  Run("expect ui_restore/window/tip 正在购买，请稍候\nwait 1\ntap demo_store/btn_cancel\nwait 1\nhidden "
      "ui_restore");
  EXPECT_TRUE(said.Has(Msg::PurchaseFailed));
  EXPECT_TRUE(GameLogic::TimeGo);

  EXPECT_EQ(::Scene::Get<Cashier>().ProcessPurchase({"an-id", "something_else"}), PurchaseAnswer::Pending);
  game->Wait(1);
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_FALSE(Store::HasKey("rechargeAmount"));
}

// A purchase of a pack that another version of the game sold is kept for it, and the player hears why the
// store sells nothing meanwhile.
TEST_F(GemPacks, AHeldPurchaseOfAnUnknownProductIsKeptAndSaidSo) {
  Enter();
  const Purchase later{"f00d", "com.quinmora.pack_of_a_later_version"};
  ASSERT_TRUE(Book().Keep(later));
  Launch();  // and not CrashAndRestart, which forgets what was said while the game loaded
  game->Wait(BootAndLoadingTime + DemoStore::RedeliveryTime * 2);
  EXPECT_EQ(said.Count(Text(Notice::PurchaseOfUnknownKept)), 1);
  Ask(1);
  Run("wait 2\nhidden demo_store\nhidden ui_restore");
  EXPECT_TRUE(said.Has(Msg::PurchaseFailed));
  CrashAndRestart();
  game->Wait(DemoStore::AnswerTime + 0.5f);
  EXPECT_EQ(Book().Held(), later);
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_FALSE(Store::HasKey("grantedPurchases"));
}

// What the store cannot read or write is told in the player's words: a purchase lost with a damaged file, and
// one that could not be kept because a folder stands in the file's place.
TEST_F(GemPacks, ADamagedOrMissingRecordOfPurchasesIsToldAsWhatItIs) {
  Enter();
  ASSERT_TRUE(Book().Keep(Purchase{"a1b2", std::string(GameConfig::Pay[1].IAPID)}));
  {
    std::fstream file(BookFile(), std::ios::in | std::ios::out | std::ios::binary);
    file << std::string(2 * PurchaseBook::RecordSize, 'x');
  }
  Launch();
  game->Wait(BootAndLoadingTime);
  EXPECT_TRUE(said.Has(Notice::PurchaseBookDamaged));
  EXPECT_TRUE(std::filesystem::exists(BookFile().string() + ".damaged"));
  game->CloseTips();
  Buy(0);
  EXPECT_EQ(Player::Gem, 600);

  std::filesystem::remove(BookFile());
  std::filesystem::create_directory(BookFile());
  Ask(1);
  Pay();
  EXPECT_TRUE(said.Has(Msg::PurchaseFailed));
  EXPECT_TRUE(said.Has(Notice::PurchaseNotKeptFolder));
  EXPECT_EQ(Player::Gem, 600);
}

TEST_F(GemPacks, APurchaseBeforeTheStoreIsReadyFailsAtOnce) {
  Enter();
  ::Scene::Load("game");
  game->Frame(0);
  ::Scene::Get<UI_Pay>().OpenWindow();
  // The loading cover is still up, so no finger could do this.
  game->At("ui_pay/window/list/grid/#0/btn_iap").Trigger("tapped");
  EXPECT_TRUE(said.Has(Msg::PurchaseFailed));
  Run("hidden ui_restore\nwait 2\nhidden demo_store");
}

TEST_F(GemPacks, AnAnswerCountsAfterTheMaskWasCancelledOrTimedOut) {
  Enter();
  Ask(0);
  Run("wait 14.5\nshown ui_restore\nwait 0.6\nhidden ui_restore");
  EXPECT_TRUE(GameLogic::TimeGo);
  Run("tap demo_store/btn_buy\nplay 1");
  EXPECT_EQ(Player::Gem, 600);

  Ask(1);
  Run("tap ui_restore/window/btn_cancel\nhidden ui_restore");
  Ask(4);  // refused: the store is still busy with the other
  Run("wait 1\ntap demo_store/btn_buy\nplay 2\nhidden demo_store");
  EXPECT_EQ(said.Count(Text(Msg::PurchaseFailed)), 1);
  EXPECT_EQ(Player::Gem, 3600);
}

TEST_F(GemPacks, SpendingBringsTheTwoDisciples) {
  Enter();
  Run("hidden mainUI/rightbtns/btn_rechargereward/tip");
  const int disciples = GetStudentNum();
  Buy(1);
  Run(R"(
    tap ui_pay/window/btn_close
    play 1.5
    shown mainUI/rightbtns/btn_rechargereward/tip
    tap mainUI/rightbtns/btn_rechargereward
    expect ui_rechargereward/window/recharge/num 4.99
    expect ui_rechargereward/window/desc2 充值US$14.99可收徒
    tap ui_rechargereward/window/btn_get2
    hidden ui_npcInfo
    tap ui_rechargereward/window/btn_get
  )");
  EXPECT_TRUE(said.Has(Msg::ConditionNotMet));
  game->Tap(game->At("ui_npcInfo").FindNearest("btn_close"));
  Run("shown ui_rechargereward/window/state1\nhidden ui_rechargereward/window/btn_get");
  game->Tap("ui_rechargereward/window/btn_close");

  Buy(2);
  Run(R"(
    tap ui_pay/window/btn_close
    tap mainUI/rightbtns/btn_rechargereward
    tap ui_rechargereward/window/btn_get2
    shown ui_npcInfo
    play 1.5
    hidden mainUI/rightbtns/btn_rechargereward/tip
  )");
  EXPECT_EQ(GetStudentNum(), disciples + 2);
  EXPECT_TRUE(Store::IsYes("Mark_RechargeReward01") && Store::IsYes("Mark_RechargeReward02"));
  EXPECT_EQ(FindBrokenInvariant(), "");
}

}  // namespace
