#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's answer to a processed purchase. A store forgets a complete transaction for good; a pending one
// it keeps, and delivers again later, as it would after a crash.
enum class PurchaseAnswer { Complete, Pending };

// What a store tells the game, always on the main loop. It reports its initialisation once, one way or the
// other, and ends each purchase with exactly one of the other two calls.
class PurchaseListener {
 public:
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // Complete only once what was bought is safely the player's.
  virtual PurchaseAnswer ProcessPurchase(std::string_view productId) = 0;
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
