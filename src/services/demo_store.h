#pragma once

#include "engine/node.h"
#include "services/store_service.h"

// Stands in for a real store: a sheet that sells the gem packs and charges nothing.
class DemoStore : public StoreService {
 public:
  // How long it takes over its initialisation, the opening of its sheet and each answer.
  static constexpr float AnswerTime = 0.6f;
  // How long a purchase that the game left pending waits for its next delivery.
  static constexpr float RedeliveryTime = 10;

  explicit DemoStore(const Node& sheet);

  void Initialize(PurchaseListener& listener, std::vector<std::string> consumables) override;
  void InitiatePurchase(std::string_view productId) override;

 private:
  void OpenSheet(int pack) const;
  void Answer(bool bought);
  void Deliver();
  void Refuse(std::string_view productId, const char* reason) const;

  Node sheet_;
  PurchaseListener* listener_ = nullptr;
  std::vector<std::string> products_;
  std::string purchase_;  // the product of the one purchase under way, until it is paid for or cancelled
};
