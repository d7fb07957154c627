#pragma once

#include <filesystem>
#include <optional>

#include "engine/node.h"
#include "services/purchase_book.h"
#include "services/store_service.h"

// Stands in for a real store: a sheet that sells the gem packs and charges nothing. It keeps a purchase that
// was paid for in `book`, a file of its own beside the game's saves, until the game calls it complete.
class DemoStore : public StoreService {
 public:
  // How long it takes over its initialisation, the opening of its sheet and each answer.
  static constexpr float AnswerTime = 0.6f;
  // How long a purchase that the game left pending waits for its next delivery.
  static constexpr float RedeliveryTime = 10;

  DemoStore(const Node& sheet, std::filesystem::path book);

  void Initialize(PurchaseListener& listener, std::vector<std::string> consumables) override;
  void InitiatePurchase(std::string_view productId) override;

 private:
  void OpenSheet(int pack) const;
  void Answer(bool bought);
  std::optional<Purchase> Held() const;
  void Deliver();
  void Refuse(std::string_view productId, const char* reason) const;

  Node sheet_;
  PurchaseListener* listener_ = nullptr;
  std::vector<std::string> products_;
  PurchaseBook book_;
  std::string purchase_;   // the product of the one purchase under way, until it is paid for or cancelled
  std::string completed_;  // a purchase that the game called complete, though the book could not be told
};
