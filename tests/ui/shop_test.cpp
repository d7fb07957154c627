/*
 * Buys from the random shop by script, checking gems, goods and the refusal, and that opening the
 * window makes no rows.
 */
#include "design/game_config.h"
#include "screen/screen_test.h"
#include "state/player.h"
#include "ui/shop/shop_window.h"

namespace {

namespace Player = GameData::Player;

using Shop = ScreenTest;

TEST_F(Shop, SellsForExactlyThePriceAndThenRefuses) {
  FoundWorld();
  // Exactly the price of row 0: that purchase leaves 0 gems, so the later tap on row 6 finds
  // nothing to pay with and opens no reward window.
  Player::Gem = 140;
  // Read beforehand, so that the check is for a gain of 120, whatever the founded sect already
  // owns.
  const int stones = Player::OurItemsCount[KnownItem::ForgeStone];
  Enter();
  Scene::Get<UI_RandomShop>().OpenWindow();

  Run(R"(
    tap ui_randomshop/window/img_back/scroll/grid/#2/icon
    expect ui_iteminfo/window/img_back2/name 大梦丹
    tap ui_iteminfo/window/btn_close
    tap ui_randomshop/window/img_back/scroll/grid/#0/btn_buy
    expect ui_reward/window/img_back/grid/#42/count 120
    tap ui_reward/window/btn_close
    tap ui_randomshop/window/img_back/scroll/grid/#6/btn_buy
    hidden ui_reward
    tap ui_randomshop/window/btn_close
    hidden ui_randomshop
  )");
  EXPECT_EQ(Player::Gem, 0);
  EXPECT_EQ(Player::OurItemsCount[KnownItem::ForgeStone], stones + 120);
  EXPECT_TRUE(said.Has(Msg::NotEnoughGems));
}

// The merchant is made behind the loading cover with its goods laid out, so that no visit makes a row.
TEST_F(Shop, HasItsGoodsLaidOutBeforeTheFirstVisit) {
  FoundWorld();
  Enter();
  const Node grid = game->At("ui_randomshop/window/img_back/scroll/grid");
  const std::size_t made = grid.Children().size();
  EXPECT_GE(made, std::size(GameConfig::RandomShop));
  Scene::Get<UI_RandomShop>().OpenWindow();
  EXPECT_EQ(grid.Children().size(), made);
}

}  // namespace
