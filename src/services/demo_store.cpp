#include "services/demo_store.h"

#include <algorithm>
#include <utility>

#include "core/scheduler.h"
#include "design/shop.h"
#include "services/gem_pack_card.h"
#include "services/log.h"

DemoStore::DemoStore(const Node& sheet, std::filesystem::path book) : sheet_(sheet), book_(std::move(book)) {
  sheet_["btn_buy"].OnClick([this] { Answer(true); });
  sheet_["btn_cancel"].OnClick([this] { Answer(false); });
}

void DemoStore::Initialize(PurchaseListener& listener, std::vector<std::string> consumables) {
  listener_ = &listener;
  products_ = std::move(consumables);
  std::erase_if(products_, [](const std::string& id) { return GameConfig::FindPack(id) == None; });
  Scheduler::After(AnswerTime, [this] {
    if (products_.empty()) return listener_->OnInitializeFailed("NoProductsForSale");
    // A purchase that the damaged file held cannot be delivered; the player must hear that it is lost.
    if (const std::optional<std::string> damage = book_.SetAsideDamage()) {
      Log::Error(*damage);
      listener_->OnStoreTrouble(StoreTrouble::RecordDamaged);
    }
    // Made while there is room, so that a purchase can be kept when the disk is full later. Should that
    // fail, the store sells nothing until it works.
    (void)book_.Prepare();
    listener_->OnInitialized();
    Deliver();
  });
}

std::optional<Purchase> DemoStore::Held() const {
  std::optional<Purchase> held = book_.Held();
  return held && held->id != completed_ ? held : std::nullopt;
}

void DemoStore::InitiatePurchase(std::string_view productId) {
  if (std::ranges::count(products_, productId) == 0) return Refuse(productId, "NotForSale");
  if (!purchase_.empty() || Held()) return Refuse(productId, "AnotherPurchaseUnderWay");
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
    // A store takes money only for a purchase that it has kept.
    if (!book_.Keep(Purchase{NewPurchaseId(), productId})) {
      Log::Error(book_.Fault().sentence);
      listener_->OnStoreTrouble(book_.Fault().trouble);
      return listener_->OnPurchaseFailed(productId, "PurchaseNotKept");
    }
    Deliver();
  });
}

// The held purchase is the device's, not the scene's: a purchase left pending is delivered again in the next
// scene and at the next start.
void DemoStore::Deliver() {
  const std::optional<Purchase> held = Held();
  if (!held) return;
  if (listener_->ProcessPurchase(*held) == PurchaseAnswer::Pending) {
    return Scheduler::After(RedeliveryTime, [this] { Deliver(); });
  }
  // If the device could not be told, the purchase comes again at the next start, and the game knows its id.
  if (!book_.Keep(std::nullopt)) {
    Log::Error(book_.Fault().sentence);
    completed_ = held->id;
  }
}

void DemoStore::Refuse(std::string_view productId, const char* reason) const {
  Scheduler::After(0,
                   [this, id = std::string(productId), reason] { listener_->OnPurchaseFailed(id, reason); });
}
