#include "services/demo_store.h"

#include <algorithm>
#include <utility>

#include "core/scheduler.h"
#include "design/shop.h"
#include "services/gem_pack_card.h"

DemoStore::DemoStore(const Node& sheet) : sheet_(sheet) {
  sheet_["btn_buy"].OnClick([this] { Answer(true); });
  sheet_["btn_cancel"].OnClick([this] { Answer(false); });
}

void DemoStore::Initialize(PurchaseListener& listener, std::vector<std::string> consumables) {
  listener_ = &listener;
  products_ = std::move(consumables);
  std::erase_if(products_, [](const std::string& id) { return GameConfig::FindPack(id) == None; });
  Scheduler::After(AnswerTime, [this] {
    if (products_.empty()) return listener_->OnInitializeFailed("NoProductsForSale");
    listener_->OnInitialized();
  });
}

void DemoStore::InitiatePurchase(std::string_view productId) {
  if (std::ranges::count(products_, productId) == 0) return Refuse(productId, "NotForSale");
  if (!purchase_.empty()) return Refuse(productId, "AnotherPurchaseUnderWay");
  purchase_ = productId;
  Scheduler::After(AnswerTime, [this] { OpenSheet(GameConfig::FindPack(purchase_)); });
}

void DemoStore::OpenSheet(int pack) const {
  ShowGemPack(sheet_, pack);
  sheet_.Show();
}

void DemoStore::Answer(bool bought) {
  sheet_.Hide();
  Scheduler::After(AnswerTime, [this, bought] {
    if (bought) return Deliver();
    listener_->OnPurchaseFailed(std::exchange(purchase_, {}), "CancelledByPlayer");
  });
}

// A real store keeps a pending purchase across runs too; this one keeps it while the scene lasts.
void DemoStore::Deliver() {
  if (listener_->ProcessPurchase(purchase_) == PurchaseAnswer::Pending) {
    return Scheduler::After(RedeliveryTime, [this] { Deliver(); });
  }
  purchase_.clear();
}

void DemoStore::Refuse(std::string_view productId, const char* reason) const {
  Scheduler::After(0,
                   [this, id = std::string(productId), reason] { listener_->OnPurchaseFailed(id, reason); });
}
