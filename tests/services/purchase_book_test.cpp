#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "services/purchase_book.h"
#include "support/disk_limit.h"
#include "support/temp_dir.h"

namespace {

class Book : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.Path() / "purchases"; }

  // Damages the newest copy as a crash in the middle of its writing would.
  void CutTheNewestCopy(int copy) const {
    const int file = open(File().c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(pwrite(file, "9", 1, copy * PurchaseBook::RecordSize + 3), 1);
    close(file);
  }

 private:
  TempDir folder_;
};

TEST_F(Book, KeepsTheLastPurchaseUntilItIsForgotten) {
  PurchaseBook book(File());
  EXPECT_FALSE(book.Held());
  const Purchase first{NewPurchaseId(), "pack_a"}, second{NewPurchaseId(), "pack_b"};
  EXPECT_NE(first.id, second.id);
  for (const auto& purchase : {std::optional(first), std::optional<Purchase>(), std::optional(second)}) {
    ASSERT_TRUE(book.Keep(purchase));
    EXPECT_EQ(PurchaseBook(File()).Held(), purchase);
  }
  EXPECT_EQ(std::filesystem::file_size(File()), PurchaseBook::FileSize);
}

// The copy being written when a crash came does not count; the one before it does.
TEST_F(Book, ACopyCutShortGivesWayToTheOneBefore) {
  PurchaseBook book(File());
  const Purchase first{"a1", "pack_a"}, second{"b2", "pack_b"};
  ASSERT_TRUE(book.Keep(first));   // the second copy
  ASSERT_TRUE(book.Keep(second));  // the first
  CutTheNewestCopy(0);
  EXPECT_EQ(book.Held(), first);
  ASSERT_TRUE(book.Keep(std::nullopt));
  EXPECT_EQ(book.Held(), std::nullopt);

  std::ofstream(File(), std::ios::trunc) << "no book of ours";
  EXPECT_EQ(book.Held(), std::nullopt);
}

// On a full disk a purchase is kept in the room that the book took beforehand, and without it is refused.
TEST_F(Book, WritesOnAFullDiskOnlyWhereItWasMadeBefore) {
  PurchaseBook book(File());
  {
    const DiskLimit full(0);
    EXPECT_FALSE(book.Keep(Purchase{"a1", "pack_a"}));
  }
  EXPECT_FALSE(book.Held());
  ASSERT_TRUE(book.Prepare());
  const DiskLimit full(PurchaseBook::FileSize);
  ASSERT_TRUE(book.Keep(Purchase{"a1", "pack_a"}));
  EXPECT_EQ(book.Held(), (Purchase{"a1", "pack_a"}));
}

}  // namespace
