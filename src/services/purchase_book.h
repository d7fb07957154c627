#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/store_service.h"

// Where the demo store keeps, on the device and apart from the game's saves, the one purchase that was paid
// for and that the game has not yet called complete. A save that fails for a full disk must not cost the
// player a purchase, so the file is made at its full size before anything is bought, and a purchase is
// written over the old contents in place: two copies, the newer of which counts if a crash cut the other
// short.
class PurchaseBook {
 public:
  static constexpr int RecordSize = 256;
  static constexpr int FileSize = 4096;

  explicit PurchaseBook(std::filesystem::path file) : file_(std::move(file)) {}

  // The purchase that waits to be completed, if any. A missing or unreadable file holds none.
  std::optional<Purchase> Held() const;

  // Puts the purchase on the device, or none; false when that could not be done, and Fault() says why.
  [[nodiscard]] bool Keep(const std::optional<Purchase>& purchase);

  // Makes the file at its full size if it is missing; false when that could not be done.
  [[nodiscard]] bool Prepare();

  struct Failure {
    StoreTrouble trouble = StoreTrouble::RecordUnwritable;
    std::string sentence;  // in English, naming the file
  };
  // Why the last Keep or Prepare failed.
  const Failure& Fault() const { return fault_; }

  // A file that holds bytes but no record may have held a purchase, which is lost. It is set aside beside
  // itself, under ".damaged", for whoever wants to look into it, and a blank one is made later in its place.
  // Says so in a sentence, or gives nothing when the file is sound, blank or missing.
  std::optional<std::string> SetAsideDamage();

 private:
  struct Record {
    long long sequence = 0;
    std::optional<Purchase> purchase;
  };

  std::optional<Record> Newest() const;
  bool Fail(const char* doing);

  std::filesystem::path file_;
  Failure fault_;
};

// A new id for a purchase, which no other purchase anywhere is likely to have had.
std::string NewPurchaseId();
