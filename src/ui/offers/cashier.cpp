#include "ui/offers/cashier.h"

#include <utility>

#include "core/scheduler.h"
#include "design/shop.h"
#include "services/log.h"
#include "services/services.h"
#include "sim/game_tip.h"
#include "sim/purchases.h"
#include "ui/offers/buy_mask.h"
#include "ui/offers/pay_window.h"

namespace {

// Just enough to take the tip out of the store's own call.
constexpr float TipDelay = 0.1f;

}  // namespace

void Cashier::Start() {
  std::vector<std::string> consumables;
  for (const GameConfig::PayRow& pack : GameConfig::Pay) consumables.emplace_back(pack.IAPID);
  Scene::Get<Services>().store->Initialize(*this, std::move(consumables));
}

void Cashier::OnPurchaseClicked(std::string_view productId) {
  if (!initialized_) return OnPurchaseFailed(productId, "StoreNotInitialised");
  Scene::Get<Services>().store->InitiatePurchase(productId);
}

void Cashier::OnInitializeFailed(std::string_view reason) {
  Log::Error("The store could not be initialised: " + std::string(reason));
}

// The store forgets a complete purchase, so the pack is granted and saved before the answer; the window
// only tells of it. A purchase granted before, whose answer a crash cut off, is only answered.
PurchaseAnswer Cashier::ProcessPurchase(const Purchase& purchase) {
  const int pack = GameConfig::FindPack(purchase.productId);
  // Sold by another version of the game: the store keeps it for one that knows it.
  if (pack == None) {
    GameLogic::CloseBuyMask();
    if (!std::exchange(toldUnknown_, true)) {
      Log::Error("A purchase of " + purchase.productId +
                 ", which this game does not sell, is kept by the store.");
      GameTip::SystemMsg(Notice::PurchaseOfUnknownKept);
    }
    return PurchaseAnswer::Pending;
  }
  const Purchases::Grant grant = Purchases::GrantPack(GameConfig::Pay[pack], purchase.id);
  if (grant == Purchases::Grant::NotSaved) {
    GameLogic::CloseBuyMask();
    // The store delivers it again until a save takes it; the player hears of it once.
    if (!std::exchange(toldHeld_, true)) GameTip::SystemMsg(Notice::PurchaseHeld);
    return PurchaseAnswer::Pending;
  }
  toldHeld_ = false;
  if (grant == Purchases::Grant::PaidBefore) return PurchaseAnswer::Complete;
  Scheduler::After(TipDelay, [id = purchase.productId] { Scene::Get<UI_Pay>().BuySuccess(id); });
  return PurchaseAnswer::Complete;
}

void Cashier::OnStoreTrouble(StoreTrouble trouble) {
  switch (trouble) {
    // A purchase lost is worth stopping the world for.
    case StoreTrouble::RecordDamaged: return GameTip::SystemTip_Normal(Notice::PurchaseBookDamaged);
    case StoreTrouble::RecordIsAFolder: return GameTip::SystemMsg(Notice::PurchaseNotKeptFolder);
    case StoreTrouble::NoSpace: return GameTip::SystemMsg(Notice::PurchaseNotKeptNoSpace);
    case StoreTrouble::RecordUnwritable: return GameTip::SystemMsg(Notice::PurchaseNotKeptUnwritable);
  }
}

void Cashier::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
  Scene::Get<UI_Pay>().BuyFailed(productId, reason);
}
