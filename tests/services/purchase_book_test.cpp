#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

// Bytes that hold no record may have held a purchase: they are set aside whole, and saying so is the
// caller's. A blank or missing file is no damage, and a folder in the file's place is named.
TEST_F(Book, ADamagedFileIsSetAsideAndAFolderInItsPlaceIsNamed) {
  PurchaseBook book(File());
  EXPECT_EQ(book.SetAsideDamage(), std::nullopt);
  ASSERT_TRUE(book.Prepare());
  EXPECT_EQ(book.SetAsideDamage(), std::nullopt);
  std::ofstream(File(), std::ios::trunc) << "no book of ours";
  EXPECT_TRUE(book.SetAsideDamage());
  std::ifstream aside(File().string() + ".damaged");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "no book of ours");
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(book.Keep(Purchase{"a1", "pack_a"}));
  EXPECT_EQ(book.SetAsideDamage(), std::nullopt);

  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  EXPECT_EQ(book.SetAsideDamage(), std::nullopt);
  EXPECT_FALSE(book.Keep(Purchase{"b2", "pack_b"}));
  EXPECT_EQ(book.Fault().trouble, StoreTrouble::RecordIsAFolder);
  EXPECT_NE(book.Fault().sentence.find(File().string() + ": a folder stands there"), std::string::npos);
}

// On a full disk a purchase is kept in the room that the book took beforehand, and without it is refused.
TEST_F(Book, WritesOnAFullDiskOnlyWhereItWasMadeBefore) {
  PurchaseBook book(File());
  {
    const DiskLimit full(0);
    EXPECT_FALSE(book.Keep(Purchase{"a1", "pack_a"}));
    EXPECT_EQ(book.Fault().trouble, StoreTrouble::NoSpace);
  }
  EXPECT_FALSE(book.Held());
  ASSERT_TRUE(book.Prepare());
  const DiskLimit full(PurchaseBook::FileSize);
  ASSERT_TRUE(book.Keep(Purchase{"a1", "pack_a"}));
  EXPECT_EQ(book.Held(), (Purchase{"a1", "pack_a"}));
}

// A pipe in the record's place, or a link to one, is never waited on: nothing is held, and nothing is kept.
TEST_F(Book, APipeInTheFilesPlaceHoldsNothingAndIsNeverWaitedOn) {
  PurchaseBook book(File());
  ASSERT_EQ(mkfifo((File().string() + ".pipe").c_str(), 0644), 0);
  // Should anything wait on the pipe, the test ends here.
  alarm(10);
  for (const bool link : {false, true}) {
    std::filesystem::remove(File());
    if (link) {
      std::filesystem::create_symlink(File().string() + ".pipe", File());
    } else {
      std::filesystem::rename(File().string() + ".pipe", File());
    }
    EXPECT_EQ(book.Held(), std::nullopt);
    EXPECT_EQ(book.SetAsideDamage(), std::nullopt);
    EXPECT_FALSE(book.Prepare());
    EXPECT_FALSE(book.Keep(Purchase{"a1", "pack_a"}));
    EXPECT_EQ(book.Fault().trouble, StoreTrouble::RecordUnwritable);
    EXPECT_NE(book.Fault().sentence.find("something other than a file stands there"), std::string::npos)
        << book.Fault().sentence;
    if (link) continue;
    std::filesystem::rename(File(), File().string() + ".pipe");
  }
  alarm(0);
}

}  // namespace
