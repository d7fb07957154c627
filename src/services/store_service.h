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

// What the player must hear of a store's own record of purchases on the device.
enum class StoreTrouble {
  RecordDamaged,     // it could not be read: a purchase that it held is lost
  RecordIsAFolder,   // a folder stands where it should be, so no purchase can be kept
  NoSpace,           // the disk is full, so no purchase can be kept
  RecordUnwritable,  // it may not be written, so no purchase can be kept
};

// What a store tells the game, always on the main loop. It reports its initialisation once, one way or the
// other, and ends each purchase with exactly one of ProcessPurchase and OnPurchaseFailed.
class PurchaseListener {
 public:
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // Complete only once what was bought is safely the player's. A purchase may be delivered again after it was
  // granted, when the answer was lost to a crash: it is granted once, by its id.
  virtual PurchaseAnswer ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
  virtual void OnInitialized() = 0;
  // Comes before the failure of the purchase that it stopped, if any.
  virtual void OnStoreTrouble(StoreTrouble trouble) = 0;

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
