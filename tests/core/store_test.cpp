#include "core/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/random.h"
#include "support/as_player.h"
#include "support/disk_limit.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;
using testing::Optional;
using Cause = Store::Cause;

// Another program that has the store open, as a backup being taken.
class OtherConnection {
 public:
  OtherConnection(const std::string& file, const char* sql) {
    sqlite3_open(file.c_str(), &database_);
    EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database_);
  }
  ~OtherConnection() { sqlite3_close_v2(database_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

 private:
  sqlite3* database_ = nullptr;
};

double SecondsOf(const std::function<void()>& act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr double BusySeconds = Store::BusyMilliseconds / 1000.0;

class StoreTest : public testing::Test {
 protected:
  void TearDown() override { Store::Close(); }

  Store::Failure Open() { return Store::Open(folder_.Path()); }
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  std::string File() const { return folder_.Path() / "store.sqlite"; }

  void Chmod(const std::filesystem::path& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0); }

  // A store that holds one committed key.
  void MakeStore() {
    ASSERT_FALSE(Open());
    Store::SetInt("coins", 1);
    ASSERT_FALSE(Store::Commit());
    Store::Close();
  }

  void ExpectCause(Cause cause, const std::filesystem::path& place) {
    EXPECT_EQ(Store::LastCause(), cause);
    EXPECT_EQ(Store::LastPlace(), place);
  }

  std::string Bytes() const {
    std::ostringstream bytes;
    bytes << std::ifstream(File()).rdbuf();
    return bytes.str();
  }

  void ExpectRefusedAndUntouched(Cause cause = Cause::NotAStore) {
    const std::string before = Bytes();
    EXPECT_THAT(Open(), Optional(HasSubstr(File())));
    ExpectCause(cause, File());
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
      EXPECT_THAT(Store::Commit(), Optional(HasSubstr(File() + " could not be written: the disk is full")));
      ExpectCause(Cause::NoSpace, File());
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

TEST_F(StoreTest, DroppedChangesGiveBackWhatTheDiskHolds) {
  ASSERT_FALSE(Open());
  Store::SetInt("kept", 1);
  Store::SetString("removed", "old");
  ASSERT_FALSE(Store::Commit());

  Store::SetInt("kept", 2);
  Store::SetInt("kept", 3);
  Store::DeleteKey("removed");
  Store::SetFloat("added", 1.5f);
  Store::DropUncommitted();
  EXPECT_FALSE(Store::HasUncommitted());
  EXPECT_EQ(Store::GetInt("kept"), 1);
  EXPECT_EQ(Store::GetString("removed"), "old");
  EXPECT_FALSE(Store::HasKey("added"));

  // What was dropped is not written by a later commit either.
  Store::SetInt("later", 1);
  ASSERT_FALSE(Store::Commit());
  ASSERT_FALSE(Open());
  EXPECT_EQ(Store::GetInt("kept"), 1);
  EXPECT_EQ(Store::GetString("removed"), "old");
  EXPECT_FALSE(Store::HasKey("added"));
  EXPECT_EQ(Store::GetInt("later"), 1);
}

TEST_F(StoreTest, AStampLastsAsLongAsTheValueAndNoLonger) {
  ASSERT_FALSE(Open());
  EXPECT_EQ(Store::Stamp("k"), 0u);
  Store::SetString("k", "a");
  const auto first = Store::Stamp("k");
  EXPECT_NE(first, 0u);
  EXPECT_EQ(Store::Stamp("k"), first);
  Store::SetString("k", "a");  // the same value
  EXPECT_EQ(Store::Stamp("k"), first);
  ASSERT_FALSE(Store::Commit());
  EXPECT_EQ(Store::Stamp("k"), first);

  // Every other way that the value can change, back to what it was or not, gives a stamp never given before.
  std::set<std::uint64_t> given{first};
  const auto expectNew = [&](const char* change) {
    const auto stamp = Store::Stamp("k");
    EXPECT_NE(stamp, 0u) << change;
    EXPECT_TRUE(given.insert(stamp).second) << change;
  };
  Store::SetString("k", "b");
  expectNew("set to another");
  Store::SetString("k", "a");
  expectNew("set back");
  Store::SetString("k", "c");
  Store::DropUncommitted();
  EXPECT_EQ(Store::GetString("k"), "a");
  expectNew("dropped");
  Store::DeleteKey("k");
  EXPECT_EQ(Store::Stamp("k"), 0u);
  Store::SetString("k", "a");
  expectNew("deleted and set again");
  ASSERT_FALSE(Store::Commit());
  Store::Close();
  ASSERT_FALSE(Open());
  expectNew("read again");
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
  ExpectCause(Cause::InUse, Folder());
  Kill(first);
  EXPECT_EQ(Open(), std::nullopt);
}

TEST_F(StoreTest, AStoreThatCannotBeReadOrWhoseFolderCannotBeWrittenIsRefusedWithItsCause) {
  struct Case {
    const char* fault;
    mode_t file, folder;
    Cause cause;
    bool aboutTheFolder;
  };
  for (const auto& [fault, file, folder, cause, aboutTheFolder] : {
           Case{"an unreadable file", 0200, 0755, Cause::Unreadable, false},
           Case{"a read-only folder", 0644, 0555, Cause::ReadOnly, true},
       }) {
    MakeStore();
    {
      const AsPlayer player(Folder());
      Chmod(File(), file);
      Chmod(Folder(), folder);
      const std::string place = aboutTheFolder ? Folder().string() : File();
      EXPECT_THAT(Open(), Optional(HasSubstr(place))) << fault;
      ExpectCause(cause, place);
      Store::SetInt("coins", 2);
      EXPECT_FALSE(Store::Commit());
      Chmod(Folder(), 0755);
      Chmod(File(), 0644);
    }
    ASSERT_FALSE(Open());
    EXPECT_EQ(Store::GetInt("coins"), 1) << fault;
    Store::Close();
  }
}

TEST_F(StoreTest, AFolderThatCannotBeMadeOrWrittenIsNamed) {
  {
    const AsPlayer player(Folder());
    Chmod(Folder(), 0555);
    EXPECT_THAT(Open(),
                Optional(HasSubstr("The data folder " + Folder().string() + " cannot be written to")));
    ExpectCause(Cause::ReadOnly, Folder());
    EXPECT_FALSE(std::filesystem::exists(File()));

    EXPECT_THAT(Store::Open(Folder() / "saves"), Optional(HasSubstr((Folder() / "saves").string())));
    ExpectCause(Cause::ReadOnly, Folder() / "saves");
    Chmod(Folder(), 0755);
  }
  std::ofstream(Folder() / "plain") << "a file";
  EXPECT_THAT(Store::Open(Folder() / "plain"), Optional(HasSubstr((Folder() / "plain").string())));
  ExpectCause(Cause::WrongKind, Folder() / "plain");
}

// A pipe that nobody writes to would hold its reader for ever: in the file's place, or in that of the journal
// that SQLite reads at the start to see whether a commit was cut short, it is named and left alone, and a
// peek finds nothing there.
TEST_F(StoreTest, APipeInTheFilesOrTheJournalsPlaceIsNamedAndLeftAlone) {
  MakeStore();
  const std::string journal = File() + "-journal";
  std::filesystem::rename(File(), Folder() / "kept");
  for (const std::string& place : {File(), journal}) {
    SCOPED_TRACE(place);
    if (place == journal) std::filesystem::rename(Folder() / "kept", File());
    ASSERT_EQ(mkfifo(place.c_str(), 0644), 0);
    EXPECT_THAT(Open(), Optional(HasSubstr(place + " cannot be used: a pipe")));
    ExpectCause(Cause::WrongKind, place);
    EXPECT_FALSE(Store::LastPlaceIsTheFolder());
    EXPECT_EQ(Store::PeekInt(Folder(), "coins"), std::nullopt);
    EXPECT_EQ(std::filesystem::status(place).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove(place);
  }
  ASSERT_FALSE(Open());
  EXPECT_EQ(Store::GetInt("coins"), 1);
}

TEST_F(StoreTest, AFullDiskAtTheFirstStartIsToldAndTheNextStartGoesOn) {
  {
    const DiskLimit full(0);
    EXPECT_THAT(Open(), Optional(HasSubstr(File())));
    ExpectCause(Cause::NoSpace, File());
  }
  ASSERT_EQ(Open(), std::nullopt);
  Store::SetInt("coins", 1);
  ASSERT_EQ(Store::Commit(), std::nullopt);
}

TEST_F(StoreTest, AnotherProgramsLockIsWaitedForAWhile) {
  MakeStore();
  {
    // A writer in the middle of its commit keeps even readers out.
    const OtherConnection writer(File(), "BEGIN EXCLUSIVE");
    Store::Failure failure;
    EXPECT_GE(SecondsOf([&] { failure = Open(); }), BusySeconds);
    EXPECT_THAT(failure, Optional(HasSubstr("another program holds it")));
    ExpectCause(Cause::Busy, File());
  }
  ASSERT_FALSE(Open());
  Store::SetInt("coins", 2);
  {
    // A reader, as a backup being taken: the commit waits for it, then fails and is tried again later.
    const OtherConnection reader(File(), "BEGIN; SELECT count(*) FROM entries");
    Store::Failure failure;
    const double waited = SecondsOf([&] { failure = Store::Commit(); });
    EXPECT_GE(waited, BusySeconds);
    EXPECT_LT(waited, BusySeconds + 1);
    EXPECT_THAT(failure, Optional(HasSubstr(File())));
    ExpectCause(Cause::Busy, File());
  }
  ASSERT_EQ(Store::Commit(), std::nullopt);
  EXPECT_EQ(Store::LastCause(), Cause::None);
  EXPECT_EQ(Store::PeekInt(Folder(), "coins"), 2);
}

TEST_F(StoreTest, AReadOnlyFileOrFolderFailsEachCommitUntilItMayBeWrittenAgain) {
  MakeStore();
  const AsPlayer player(Folder());
  Chmod(File(), 0444);
  ASSERT_EQ(Open(), std::nullopt);
  EXPECT_EQ(Store::GetInt("coins"), 1);
  Store::SetInt("coins", 2);
  for (int commit = 0; commit < 2; ++commit) {
    EXPECT_THAT(Store::Commit(),
                Optional(HasSubstr(File() + " could not be written: it may be read but not")));
    ExpectCause(Cause::ReadOnly, File());
  }
  Chmod(File(), 0644);
  ASSERT_EQ(Store::Commit(), std::nullopt);

  Store::DeleteKey("coins");
  Store::SetString("name", "青云门");
  Chmod(Folder(), 0555);
  EXPECT_THAT(Store::Commit(), Optional(HasSubstr(File() + " could not be written: its folder may be read")));
  ExpectCause(Cause::ReadOnly, Folder());
  Chmod(Folder(), 0755);
  ASSERT_EQ(Store::Commit(), std::nullopt);

  ASSERT_FALSE(Open());
  EXPECT_FALSE(Store::HasKey("coins"));
  EXPECT_EQ(Store::GetString("name"), "青云门");
}

// A disk of its own, which the kernel may refuse to lend.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& where, const char* options) : where_(where) {
    mounted_ = mount("tmpfs", where.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(where_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  bool Remount(bool writable) const {
    return mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | (writable ? 0 : MS_RDONLY), nullptr) == 0;
  }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

// Linux refuses to make a disk read-only while a file on it is open for writing, so a disk is read-only from
// the start or not at all.
TEST_F(StoreTest, AReadOnlyOrFullDiskIsToldAndUsedAgainWhenItRecovers) {
  const SmallDisk disk(Folder(), "size=1m");
  if (!disk.Mounted()) GTEST_SKIP() << "this machine lends no disk of its own";
  MakeStore();
  ASSERT_TRUE(disk.Remount(false));
  EXPECT_THAT(Open(), Optional(HasSubstr(Folder().string() + " cannot be written to")));
  ExpectCause(Cause::ReadOnly, Folder());
  ASSERT_TRUE(disk.Remount(true));

  ASSERT_FALSE(Open());
  Store::SetInt("coins", 2);
  Store::SetString("large", Filler(0) + Filler(0) + Filler(0) + Filler(0));
  EXPECT_THAT(Store::Commit(), Optional(HasSubstr("the disk is full")));
  ExpectCause(Cause::NoSpace, File());
  Store::SetString("large", "small");
  ASSERT_EQ(Store::Commit(), std::nullopt);
  EXPECT_EQ(Store::PeekInt(Folder(), "coins"), 2);
}

// A mark that forbids any change binds root too, and no permission undoes it: it is named as what it is, on
// the folder or the file that bears it, and the store goes on once it is cleared.
TEST_F(StoreTest, AFolderOrFileMarkedImmutableIsNamedAsSuch) {
  MakeStore();
  if (!MarkImmutable(Folder(), true)) GTEST_SKIP() << "this file system or user cannot mark files immutable";
  MarkImmutable(Folder(), false);
  ASSERT_FALSE(Open());
  for (const std::filesystem::path& marked : {Folder(), std::filesystem::path(File())}) {
    Store::SetInt("coins", Store::GetInt("coins") + 1);
    ASSERT_TRUE(MarkImmutable(marked, true));
    EXPECT_THAT(Store::Commit(), Optional(HasSubstr("marked immutable")));
    ExpectCause(Cause::Immutable, marked);
    ASSERT_TRUE(MarkImmutable(marked, false));
    EXPECT_EQ(Store::Commit(), std::nullopt) << marked;
  }
  Store::Close();
  ASSERT_TRUE(MarkImmutable(Folder(), true));
  EXPECT_TRUE(Open());
  ExpectCause(Cause::Immutable, Folder());
  MarkImmutable(Folder(), false);
}

// A failed commit is tried again through a new connection. It must reach the file that the store opened, in
// the folder that it holds, and no other file that has come to stand at its path or in its place.
TEST_F(StoreTest, ACommitTriedAgainReachesOnlyTheFileThatWasOpened) {
  const TempDir elsewhere;
  const std::filesystem::path moved = elsewhere.Path() / "moved";
  const auto failOnce = [] {
    Store::SetInt("coins", Store::GetInt("coins") + 1);
    const DiskLimit full(0);
    ASSERT_TRUE(Store::Commit());
  };
  MakeStore();
  ASSERT_FALSE(Open());
  failOnce();
  // The player moves the folder away, and another copy of the game makes a new store where it was.
  std::filesystem::rename(Folder(), moved);
  std::filesystem::create_directory(Folder());
  { const OtherConnection theirs(File(), "CREATE TABLE entries(key TEXT PRIMARY KEY, value)"); }
  ASSERT_EQ(Store::Commit(), std::nullopt);
  EXPECT_EQ(Store::PeekInt(moved, "coins"), 2);
  EXPECT_EQ(Store::PeekInt(Folder(), "coins"), std::nullopt);

  // The file itself is replaced, as by a backup put back while the game runs: it is refused, and left whole.
  failOnce();
  std::filesystem::copy_file(moved / "store.sqlite", moved / "copy");
  std::filesystem::rename(moved / "copy", moved / "store.sqlite");
  EXPECT_THAT(Store::Commit(), Optional(HasSubstr("is no longer the file that the game opened")));
  ExpectCause(Cause::Replaced, moved / "store.sqlite");
  EXPECT_EQ(Store::PeekInt(moved, "coins"), 2);
  std::filesystem::remove(moved / "store.sqlite");
  EXPECT_TRUE(Store::Commit());
  ExpectCause(Cause::Replaced, moved / "store.sqlite");
  EXPECT_FALSE(std::filesystem::exists(moved / "store.sqlite"));
  Store::Close();
  std::filesystem::remove_all(Folder());
  std::filesystem::rename(moved, Folder());
}

// A folder moved or a file replaced while nothing failed: SQLite refuses to write a file that has left its
// path, which the store mends at once when the file is still its own, and names truly when it is not.
TEST_F(StoreTest, AMovedFolderIsWrittenAtOnceAndAReplacedFileIsNamedSoTheFirstTime) {
  const TempDir elsewhere;
  const std::filesystem::path moved = elsewhere.Path() / "moved";
  MakeStore();
  ASSERT_FALSE(Open());
  Store::SetInt("coins", 2);
  std::filesystem::rename(Folder(), moved);
  EXPECT_EQ(Store::Commit(), std::nullopt);
  EXPECT_EQ(Store::LastCause(), Cause::None);
  EXPECT_EQ(Store::PeekInt(moved, "coins"), 2);

  Store::SetInt("coins", 3);
  std::filesystem::copy_file(moved / "store.sqlite", moved / "copy");
  std::filesystem::rename(moved / "copy", moved / "store.sqlite");
  EXPECT_THAT(Store::Commit(), Optional(HasSubstr("is no longer the file that the game opened")));
  ExpectCause(Cause::Replaced, moved / "store.sqlite");
  EXPECT_EQ(Store::PeekInt(moved, "coins"), 2);
  Store::Close();
  std::filesystem::rename(moved, Folder());
}

// A file removed and made again at the same path is given the freed inode at once by some file systems:
// the store keeps hold of its own, so that no other file can ever pass for it.
TEST_F(StoreTest, AFileMadeAgainAtThePathIsNotTakenForTheOneThatWasOpened) {
  MakeStore();
  ASSERT_FALSE(Open());
  struct stat opened {};
  ASSERT_EQ(stat(File().c_str(), &opened), 0);
  Store::SetInt("coins", 2);
  {
    const DiskLimit full(0);
    ASSERT_TRUE(Store::Commit());
  }
  std::filesystem::remove(File());
  // Files are made until one is given the inode of the opened file, if the file system hands it out again.
  for (int attempt = 0;; ++attempt) {
    { const OtherConnection theirs(File(), "CREATE TABLE entries(key TEXT PRIMARY KEY, value)"); }
    struct stat made {};
    ASSERT_EQ(stat(File().c_str(), &made), 0);
    if (made.st_ino == opened.st_ino || attempt == 63) break;
    std::filesystem::remove(File());
  }
  EXPECT_THAT(Store::Commit(), Optional(HasSubstr("is no longer the file that the game opened")));
  ExpectCause(Cause::Replaced, File());
  EXPECT_EQ(Store::PeekInt(Folder(), "coins"), std::nullopt);
}

TEST_F(StoreTest, AValueIsPeekedWithoutOpeningTheStore) {
  EXPECT_EQ(Store::PeekInt(Folder(), "Language"), std::nullopt);
  ASSERT_FALSE(Open());
  Store::SetInt("Language", 1);
  Store::SetString("name", "1");
  ASSERT_FALSE(Store::Commit());
  // The folder is held by this store meanwhile.
  EXPECT_EQ(Store::PeekInt(Folder(), "Language"), 1);
  EXPECT_EQ(Store::PeekInt(Folder(), "name"), std::nullopt);
  Store::Close();
  std::ofstream(File()) << "my shopping list";
  EXPECT_EQ(Store::PeekInt(Folder(), "Language"), std::nullopt);
}

}  // namespace
