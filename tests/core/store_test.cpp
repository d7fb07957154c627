#include "core/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "core/random.h"
#include "support/disk_limit.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class StoreTest : public testing::Test {
 protected:
  void TearDown() override { Store::Close(); }

  Store::Failure Open() { return Store::Open(folder_.Path()); }
  std::string File() const { return folder_.Path() / "store.sqlite"; }

  std::string Bytes() const {
    std::ostringstream bytes;
    bytes << std::ifstream(File()).rdbuf();
    return bytes.str();
  }

  void ExpectRefusedAndUntouched() {
    const std::string before = Bytes();
    EXPECT_THAT(Open(), Optional(HasSubstr(File())));
    Store::SetInt("key", 1);
    EXPECT_FALSE(Store::Commit());
    EXPECT_TRUE(Bytes() == before);
  }

  // A process that keeps the store open and commits one generation after another. It reports each on a pipe
  // once it is on disk, and this returns at the first report.
  pid_t StartWriter() {
    Store::Close();
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const pid_t writer = fork();
    if (writer < 0) std::abort();
    if (writer == 0) {
      close(ends[0]);
      if (Open()) _exit(1);
      for (int generation = Store::GetInt("generation") + 1;; ++generation) {
        Store::SetInt("generation", generation);
        for (const char* key : {"a", "z"}) Store::SetString(key, Filler(generation));
        if (Store::Commit() || write(ends[1], &generation, sizeof generation) < 0) _exit(1);
      }
    }
    close(ends[1]);
    reports_ = ends[0];
    EXPECT_GT(read(reports_, &reported_, sizeof reported_), 0);
    return writer;
  }

  // Returns the last generation that it reported.
  int Kill(pid_t writer) {
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(reports_, &reported_, sizeof reported_) > 0) continue;
    close(reports_);
    return reported_;
  }

  static std::string Filler(int generation) {
    return std::string(300'000 + generation % 7 * 50'000, 'a' + generation % 26);
  }

 private:
  TempDir folder_;
  int reports_ = -1;
  int reported_ = 0;
};

TEST_F(StoreTest, WhatWasCommittedComesBackExactlyAndNothingElse) {
  const std::string text("仙\0\n12", 7);
  ASSERT_FALSE(Open());
  Store::SetInt("key", INT_MIN);
  Store::SetFloat("Key", 1.0f / 3);
  Store::SetFloat("whole", 2);
  Store::SetString("text", text);
  Store::SetString("digits", "12");
  Store::SetString("empty", "");
  Store::SetInt("gone", 1);
  ASSERT_FALSE(Store::Commit());
  Store::DeleteKey("gone");
  ASSERT_FALSE(Store::Commit());
  Store::SetInt("late", 1);

  ASSERT_FALSE(Open());
  EXPECT_EQ(Store::GetInt("key"), INT_MIN);
  EXPECT_EQ(Store::GetFloat("Key"), 1.0f / 3);
  EXPECT_EQ(Store::KindOf("whole"), Store::Kind::Float);
  EXPECT_EQ(Store::GetString("text"), text);
  EXPECT_EQ(Store::KindOf("digits"), Store::Kind::String);
  EXPECT_EQ(Store::GetInt("digits"), 0);
  EXPECT_TRUE(Store::HasKey("empty"));
  EXPECT_FALSE(Store::HasKey("gone"));
  EXPECT_FALSE(Store::HasKey("late"));
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesOneWholeState) {
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = StartWriter();
    usleep(Random::Range(0, 30'000));
    const int reported = Kill(writer);

    ASSERT_EQ(Open(), std::nullopt);
    const int generation = Store::GetInt("generation");
    EXPECT_THAT(generation, testing::AnyOf(reported, reported + 1));
    for (const char* key : {"a", "z"}) ASSERT_TRUE(Store::GetString(key) == Filler(generation)) << round;
  }
}

TEST_F(StoreTest, AFailedCommitKeepsTheLastStateAndDropsNothing) {
  for (const bool retry : {false, true}) {
    ASSERT_FALSE(Open());
    Store::SetInt("coins", 1);
    Store::SetInt("old", 1);
    ASSERT_FALSE(Store::Commit());

    Store::SetInt("coins", 2);
    Store::DeleteKey("old");
    Store::SetString("large", Filler(0));
    {
      const DiskLimit limit(200'000);
      EXPECT_THAT(Store::Commit(), Optional(HasSubstr(File())));
    }
    if (retry) {
      ASSERT_EQ(Store::Commit(), std::nullopt);
    }

    ASSERT_FALSE(Open());
    EXPECT_EQ(Store::GetInt("coins"), retry ? 2 : 1);
    EXPECT_EQ(Store::HasKey("old"), !retry);
    EXPECT_EQ(Store::GetString("large") == Filler(0), retry);
  }
}

TEST_F(StoreTest, GarbageIsNamedAndLeftAlone) {
  for (const std::string& garbage : {std::string("x"), std::string("my shopping list"), Filler(0)}) {
    std::ofstream(File()) << garbage;
    ExpectRefusedAndUntouched();
  }
}

TEST_F(StoreTest, SomebodyElsesDatabaseIsNamedAndLeftAlone) {
  sqlite3* foreign = nullptr;
  sqlite3_open(File().c_str(), &foreign);
  ASSERT_EQ(sqlite3_exec(foreign, "CREATE TABLE recipes(name)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(foreign);
  ExpectRefusedAndUntouched();
}

TEST_F(StoreTest, ATruncatedStoreIsNamedAndLeftAlone) {
  ASSERT_FALSE(Open());
  Store::SetString("large", Filler(0));
  ASSERT_FALSE(Store::Commit());
  Store::Close();
  std::filesystem::resize_file(File(), Bytes().size() / 2);
  ExpectRefusedAndUntouched();
}

TEST_F(StoreTest, ASecondCopyIsKeptOutUntilTheFirstIsGone) {
  const pid_t first = StartWriter();
  EXPECT_THAT(Open(), Optional(HasSubstr("Another copy")));
  Kill(first);
  EXPECT_EQ(Open(), std::nullopt);
}

}  // namespace
