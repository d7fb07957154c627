#pragma once

#include <string>
#include <string_view>
#include <vector>

// A purchase that was paid for: its own id, which no other purchase has and which holds no space, and the
// product.
struct Purchase {
  std::string id;
  std::string productId;

  bool operator==(const Purchase&) const = default;
};

// The game's answer to a processed purchase. A store forgets a complete transaction for good; a pending one
// it keeps, and delivers again later, as it would after a crash.
enum class PurchaseAnswer { Complete, Pending };

// What a store tells the game, always on the main loop. It reports its initialisation once, one way or the
// other, and ends each purchase with exactly one of the other two calls.
class PurchaseListener {
 public:
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // Complete only once what was bought is safely the player's. A purchase may be delivered again after it was
  // granted, when the answer was lost to a crash: it is granted once, by its id.
  virtual PurchaseAnswer ProcessPurchase(const Purchase& purchase) = 0;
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
