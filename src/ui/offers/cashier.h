#pragma once

#include "engine/scene.h"
#include "services/store_service.h"

// The only component that talks to the store. It hands each answer to the purchase window.
class Cashier : public Component, public PurchaseListener {
 public:
  void Start() override;

  // Fails at once while the store is not initialised.
  void OnPurchaseClicked(std::string_view productId);

  void OnInitializeFailed(std::string_view reason) override;
  PurchaseAnswer ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;
  void OnInitialized() override { initialized_ = true; }
  void OnStoreTrouble(StoreTrouble trouble) override;

 private:
  bool initialized_ = false;
  bool toldHeld_ = false;     // that a purchase waits for a save
  bool toldUnknown_ = false;  // that a purchase of a product that the game does not sell is kept
};
