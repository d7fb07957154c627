/*
 * Carries out purchases and ad videos by tapping through their windows. Buy works out the price in
 * gems and has GetGems fill the purse before it opens the merchant's window. SpeedUp accepts an
 * ad's offer and leaves the video to WatchAd.
 */
#include "playthrough/shopping.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "state/game_data.h"

using namespace GameData;

namespace {

constexpr int UsualPack = 2;

}  // namespace

bool CanSpare(int stones) { return Player::Money >= stones + GameDefine::SchoolBattle_MoneyCost; }

void GetGems(Hands& hands, int gems) {
  while (Player::Gem < gems) {
    // The target is fixed before the tap, so the wait below ends only when this pack has been
    // granted, not on gems already held.
    const int expected = Player::Gem + GameConfig::Pay[UsualPack].IAPParam;
    hands.Tap("information/img_back/gem");
    hands.Tap(Row("ui_pay/window/list/grid", UsualPack) + "/btn_iap");
    hands.WaitToSee("demo_store");
    hands.Tap("demo_store/btn_buy");
    hands.WaitUntil([=] { return Player::Gem >= expected; }, "the gems that were paid for");
    hands.WaitWhileShown("ui_restore");  // the pack is granted first, and told of a moment later
    hands.GoHome();
  }
}

bool Buy(Hands& hands, int item, int count) {
  if (count <= 0) return false;
  const auto goods = std::ranges::find(GameConfig::RandomShop, item, &GameConfig::RandomShopRow::ItemId);
  // Rounds up to whole lots: 7 items in lots of 5 give (7 + 4) / 5 = 2 lots, hence 10 items.
  const int lots = (count + goods->Count - 1) / goods->Count;
  GetGems(hands, lots * goods->Price);
  hands.Tap("mainUI/rightbtns/btn_randomshop");
  const std::string row =
      Row("ui_randomshop/window/img_back/scroll/grid", goods - GameConfig::RandomShop.begin());
  for (int lot = 0; lot < lots; ++lot) hands.Tap(row + "/btn_buy");
  hands.GoHome();
  hands.WaitForTick();
  return true;
}

void WatchAd(Hands& hands) {
  // Tested first, because waiting for a video to vanish would not reveal that it never came.
  Expect(hands.Sees("demo_ad"), "a video");
  hands.WaitWhileShown("demo_ad");
}

void SpeedUp(Hands& hands, std::string_view adButton) {
  hands.Tap(adButton);
  hands.Agree();
  WatchAd(hands);
}
