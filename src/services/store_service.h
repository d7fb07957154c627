#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a store tells the game, always on the main loop. It reports its initialisation once, one way or the
// other, and ends each purchase with exactly one of the other two calls.
class PurchaseListener {
 public:
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // The transaction is complete when this returns.
  virtual void ProcessPurchase(std::string_view productId) = 0;
  virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
  virtual void OnInitialized() = 0;

 protected:
  ~PurchaseListener() = default;
};

// A seller of consumable products.
class StoreService {
 public:
  virtual ~StoreService() = default;

  virtual void Initialize(PurchaseListener& listener, std::vector<std::string> consumables) = 0;

  // Only after OnInitialized.
  virtual void InitiatePurchase(std::string_view productId) = 0;
};
