/*
 * Sells the gem packs in two halves that meet at the mask. Buy raises the mask and passes the
 * pack's store id to Cashier; the answer arrives in BuySuccess or BuyFailed, and both take the
 * mask down before anything else. The gem balance is redrawn on opening and again after a success.
 */
#include "ui/offers/pay_window.h"

#include <fmt/core.h>

#include "design/shop.h"
#include "services/gem_pack_card.h"
#include "services/log.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/world_clock.h"
#include "state/player.h"
#include "ui/offers/buy_mask.h"
#include "ui/offers/cashier.h"

namespace {

constexpr float RefreshPeriod = 0.5f;

// Indexed by pack, in the order of GameConfig::Pay. A message too many does not compile, but a
// pack added without one gets a value-initialised Msg.
constexpr std::array<Msg, GameConfig::Pay.size()> PackInfo{
    Msg::GemPack1Info, Msg::GemPack2Info, Msg::GemPack3Info, Msg::GemPack4Info, Msg::GemPack5Info};

// The mask comes first, so that an answer given at once finds it there to close.
void Buy(int pack) {
  GameLogic::ShowBuyMask(GameLogic::BuyType::Purchase);
  Scene::Get<Cashier>().OnPurchaseClicked(GameConfig::Pay[pack].IAPID);
}

// Takes down the mask and no more: Cashier is not told that the player has stopped waiting.
void CancelBuy() {
  GameLogic::CloseBuyMask();
  Log::Debug("MorvaneZrPay  CancelBuy");
}

}  // namespace

UI_Pay::UI_Pay()
    : Window("ui_pay", RefreshPeriod), list_(thisUI["window/list/grid"], [](const Node& row) {
        row["btn_iap"].OnClick([row] { Buy(row.Tag().ID); });
      }) {
  GameUI()["ui_restore/window/btn_cancel"].OnClick(CancelBuy);
}

void UI_Pay::OpenWindow() {
  list_.FillNumbered(GameConfig::Pay.size(), [](const Node& row, int pack) {
    ShowGemPack(row, pack);
    row["info"].SetText(Text(PackInfo[pack]));
  });
  RefreshUI();
  thisUI.Show();
}

void UI_Pay::RefreshUI() {
  thisUI["window/gem/num"].SetText(GameTip::GetPopularMoneyNumber(GameData::Player::Gem));
}

void UI_Pay::BuySuccess(std::string_view payId_s) {
  GameLogic::CloseBuyMask();
  const int pack = GameConfig::FindPack(payId_s);
  // An id that matches no pack still frees the player from the mask, but shows no gain and sends
  // no event.
  if (pack == None) return;
  GameData::ShowGemGain(GameConfig::Pay[pack].IAPParam);
  RefreshUI();
  GameTip::SystemTip_Normal(Text(Msg::PurchaseSucceeded) + "：" + Text(GameConfig::Pay[pack].InfoId));
  Signals::AnalyticsEvent("Pay_Count", payId_s, 1);
}

void UI_Pay::BuyFailed(std::string_view Index, std::string_view reason) {
  GameLogic::CloseBuyMask();
  GameTip::SystemMsg(Msg::PurchaseFailed);
  Log::Debug(fmt::format("MorvaneZrPay  BuyFaild  {}  {}", Index, reason));
}
