#include "services/demo_store.h"

#include <algorithm>
#include <utility>

#include "core/scheduler.h"
#include "design/shop.h"
#include "services/gem_pack_card.h"

namespace {

// A purchase that was paid for and that the game left pending. It is the store's and not the scene's, so it
// is delivered again in the next scene too, as a real store does at the next start.
std::string held;

}  // namespace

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
    if (!held.empty()) Deliver();
  });
}

void DemoStore::InitiatePurchase(std::string_view productId) {
  if (std::ranges::count(products_, productId) == 0) return Refuse(productId, "NotForSale");
  if (!purchase_.empty() || !held.empty()) return Refuse(productId, "AnotherPurchaseUnderWay");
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
    const std::string productId = std::exchange(purchase_, {});
    if (!bought) return listener_->OnPurchaseFailed(productId, "CancelledByPlayer");
    held = productId;
    Deliver();
  });
}

// A real store keeps a pending purchase across runs too; this one keeps it while the program runs.
void DemoStore::Deliver() {
  if (listener_->ProcessPurchase(held) == PurchaseAnswer::Pending) {
    return Scheduler::After(RedeliveryTime, [this] { Deliver(); });
  }
  held.clear();
}

void DemoStore::Refuse(std::string_view productId, const char* reason) const {
  Scheduler::After(0,
                   [this, id = std::string(productId), reason] { listener_->OnPurchaseFailed(id, reason); });
}
