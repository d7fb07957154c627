#include "ui/offers/cashier.h"

#include "design/shop.h"
#include "services/log.h"
#include "services/services.h"
#include "ui/offers/pay_window.h"

namespace {

// Just enough to take the grant out of the store's own call.
constexpr float GrantDelay = 0.1f;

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

void Cashier::ProcessPurchase(std::string_view productId) {
  grant_.Schedule(GrantDelay, [id = std::string(productId)] { Scene::Get<UI_Pay>().BuySuccess(id); });
}

void Cashier::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
  Scene::Get<UI_Pay>().BuyFailed(productId, reason);
}
