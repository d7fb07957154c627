/*
 * Lists the goods of GameConfig::RandomShop and sells them for gems. LoadData writes the rows, and
 * a tap on a row's icon or button finds its goods through the row's tag. Buy does the whole trade
 * on the spot, from the check of the gems to the message.
 */
#include "ui/shop/shop_window.h"

#include "design/game_config.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "state/player.h"
#include "ui/common/pictures.h"
#include "ui/items/item_window.h"

UI_RandomShop::UI_RandomShop()
    : Window("ui_randomshop"), itemList_(thisUI["window/img_back/scroll/grid"], [this](const Node& row) {
        row.On("iconTapped", [row] {
          Scene::Get<UI_ItemInfo>().OpenWindow_T(GameConfig::RandomShop[row.Tag().ID].ItemId);
        });
        // The tag is read at the click, not when the row is made, so the handler follows whatever
        // goods the row then holds.
        row["btn_buy"].OnClick([this, row] { Buy(row.Tag().ID); });
      }) {
  // The goods are the same at every visit, so the merchant made ahead has them laid out before the first.
  thisUI.WhenMade([this] { LoadData(); });
}

void UI_RandomShop::OpenWindow() {
  LoadData();
  thisUI.Show();
}

void UI_RandomShop::LoadData() {
  itemList_.Fill(GameConfig::RandomShop, [](const Node& row, const GameConfig::RandomShopRow& goods) {
    SetIcon(row["icon"], GameConfig::Item[goods.ItemId].IconId);
    GameTip::ColorItemBack(goods.ItemId, row["Image"]);
    row["count"].SetNumber(goods.Count);
    // A single item goes without a number.
    row["count"].Show(goods.Count > 1);
    row["name"].SetText(Text(GameConfig::Item[goods.ItemId].NameId));
    row["btn_buy/cost"].SetNumber(goods.Price);
  });
}

void UI_RandomShop::Buy(int goodsId) {
  const GameConfig::RandomShopRow& goods = GameConfig::RandomShop[goodsId];
  // Gems equal to the price are enough. This check must stay ahead of the payment, since nothing
  // is taken or given once it fails.
  if (GameData::Player::Gem < goods.Price) return GameTip::SystemMsg(Msg::NotEnoughGems);
  // Takes a change, not a new balance, hence the minus sign.
  GameData::SetGem(-goods.Price);
  ItemManager::GetReward({{goods.ItemId, goods.Count}});
  GameTip::SystemMsg(Msg::GoodsBought);
}
