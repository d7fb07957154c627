#include "core/store.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Store {
namespace {

constexpr std::string_view FileName = "store.sqlite";
// Where SQLite keeps what a commit overwrites, and which it reads back at the next start if a commit was cut
// short.
constexpr std::string_view JournalName = "store.sqlite-journal";

using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::map<std::string, Value, std::less<>> entries;
// Each key changed since the last commit, with the value that the disk holds for it: nothing if none.
std::map<std::string, std::optional<Value>, std::less<>> uncommitted;
// The stamp of each key that was asked for one since it last changed; a changed key loses its stamp.
std::map<std::string, std::uint64_t, std::less<>> stamps;
std::uint64_t lastStamp = 0;
std::filesystem::path file;
sqlite3* database = nullptr;
int folderLock = -1;
// The file that was opened, held open from Open to Close so that its inode cannot be given to another file
// that is made at its path: some file systems hand a freed inode out again at once.
int heldFile = -1;
// That file, by its device and inode.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};
std::optional<FileId> opened;
Cause lastCause = Cause::None;
std::filesystem::path lastPlace;

template <typename T>
const T* Find(std::string_view key) {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Before a key's first change since the last commit, keeps what the disk holds of it. The old value is moved,
// not copied, since a slot's columns run to megabytes and are all written at every save.
void NoteChange(std::string_view key) {
  if (const auto stamp = stamps.find(key); stamp != stamps.end()) stamps.erase(stamp);
  if (uncommitted.contains(key)) return;
  const auto entry = entries.find(key);
  uncommitted.emplace(key, entry == entries.end() ? std::nullopt : std::optional(std::move(entry->second)));
}

void Set(std::string_view key, Value value) {
  const auto entry = entries.find(key);
  if (entry != entries.end() && entry->second == value) return;
  NoteChange(key);
  entries.insert_or_assign(std::string(key), std::move(value));
}

bool Execute(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value ColumnValue(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
    return sqlite3_column_int(row, column);
  }
  return ColumnText(row, column);
}

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Only an empty file gets the table: any other file without it belongs to someone else.
bool CreateTableIfNew() {
  // Reading first undoes a creation that a crash cut short. The size is then taken from the file system,
  // because SQLite counts a file of one byte as empty.
  if (!Execute("PRAGMA page_count")) return false;
  std::error_code error;
  if (std::filesystem::file_size(file, error) != 0) return true;
  // Large pages, since a late save is a few values of up to megabytes.
  return Execute("PRAGMA page_size = 32768; CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
}

// A save fits the cache and old pages are not wiped, which halves its time. A commit that has returned must
// outlast a power cut, so the removal of its journal is synced too. None of this writes to the file.
bool Tune() {
  return Execute("PRAGMA cache_size = -32000; PRAGMA secure_delete = OFF; PRAGMA synchronous = EXTRA");
}

bool ReadEntries() {
  const Statement rows = Prepare("SELECT key, value FROM entries");
  if (!rows) return false;
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    entries.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
  }
  return step == SQLITE_DONE;
}

bool WriteChanges() {
  const Statement put = Prepare(
      "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  const Statement remove = Prepare("DELETE FROM entries WHERE key = ?1");
  if (!put || !remove) return false;
  for (const auto& [key, onDisk] : uncommitted) {
    const auto entry = entries.find(key);
    sqlite3_stmt* statement = entry == entries.end() ? remove.get() : put.get();
    Bind(statement, 1, key);
    if (entry != entries.end())
      std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
    sqlite3_reset(statement);
  }
  return true;
}

Failure Refuse(Cause cause, const std::filesystem::path& place, const std::string& sentence) {
  lastCause = cause;
  lastPlace = place;
  return sentence;
}

Cause FromSystem(int error, bool writing) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::NoSpace;
    case EROFS: return Cause::ReadOnly;
    case ENOTDIR:
    case EISDIR:
    case EEXIST: return Cause::WrongKind;
    case EACCES:
    case EPERM: return writing ? Cause::ReadOnly : Cause::Unreadable;
    default: return Cause::Other;
  }
}

// SQLite keeps the error of the call that failed only for some calls, and a write that failed for one.
int SystemError() {
  int error = sqlite3_system_errno(database);
  if (error == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
  return error;
}

Cause FromDatabase(bool writing) {
  switch (sqlite3_extended_errcode(database) & 0xFF) {
    case SQLITE_FULL: return Cause::NoSpace;
    // SQLite writes no file that has left its path, such as one whose folder was moved.
    case SQLITE_READONLY:
      return sqlite3_extended_errcode(database) == SQLITE_READONLY_DBMOVED ? Cause::Replaced
                                                                           : Cause::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Cause::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Cause::NotAStore;
    // The file is there but has no table of entries.
    case SQLITE_ERROR: return writing ? Cause::Other : Cause::NotAStore;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM: return FromSystem(SystemError(), writing);
    default: return Cause::Other;
  }
}

std::string Reason(Cause cause) {
  switch (cause) {
    case Cause::NoSpace: return "the disk is full";
    case Cause::ReadOnly: return "it may be read but not written";
    case Cause::Busy: return "another program holds it";
    case Cause::NotAStore: return "it is damaged, cut short or no store of this game";
    case Cause::Unreadable: return "it may not be read";
    case Cause::Immutable: return "it is marked immutable";
    case Cause::WrongKind: return "a folder stands where the file should be";
    case Cause::Replaced:
      return "it is no longer the file that the game opened, which was moved, replaced or removed";
    default: return "something went wrong";
  }
}

// Whether the file or folder is marked immutable or append-only, which no permission can undo. The store's
// file is asked through the descriptor that holds it: closing any other would let go of SQLite's locks on it.
bool IsUnchangeable(const std::filesystem::path& path) {
  const bool held = heldFile >= 0 && path == file;
  const int opened = held ? heldFile : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) return false;
  int flags = 0;
  const bool known = ioctl(opened, FS_IOC_GETFLAGS, &flags) == 0;
  if (!held) close(opened);
  return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

bool MayWrite(const std::filesystem::path& path) {
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// What a failure to write is about: the file or its folder, and whether one of them is marked as not to be
// changed. SQLite reports a journal that it could not make beside the file as a fault of the file.
std::pair<Cause, std::filesystem::path> Blame(Cause cause, const std::filesystem::path& about) {
  if (cause != Cause::ReadOnly && cause != Cause::Other) return {cause, about};
  const std::filesystem::path folder = about.filename() == FileName ? about.parent_path() : about;
  for (const auto& place : {folder, about}) {
    if (IsUnchangeable(place)) return {Cause::Immutable, place};
  }
  if (cause == Cause::ReadOnly && !MayWrite(folder) && MayWrite(about)) return {cause, folder};
  return {cause, about};
}

// A sentence about the file, or its folder when that is at fault, with the cause and what SQLite said.
Failure RefuseFile(Cause cause, std::string_view what) {
  const auto [blamed, place] = Blame(cause, file);
  std::string reason = Reason(blamed);
  if (place != file && reason.starts_with("it ")) reason = "its folder" + reason.substr(2);
  std::string sentence = file.string() + " " + std::string(what) + ": " + reason;
  if (database && sqlite3_errcode(database) != SQLITE_OK)
    sentence += std::string(" (") + sqlite3_errmsg(database) + ")";
  return Refuse(blamed, place, sentence + ".");
}

void Disconnect() { sqlite3_close_v2(std::exchange(database, nullptr)); }

std::optional<FileId> IdOf(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

// Takes hold of the file that the connection has just opened.
bool Hold() {
  heldFile = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (heldFile < 0 || fstat(heldFile, &status) != 0) return false;
  opened = FileId{status.st_dev, status.st_ino};
  return true;
}

// The store's file in the folder that the store holds, at wherever that folder is now.
std::filesystem::path FileInHeldFolder() {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folderLock), error);
  return error ? file : folder / file.filename();
}

// A connection is opened for writing or not at all: one that SQLite quietly opened for reading only would
// fail every commit for as long as the game runs.
bool Connect(int flags) {
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | flags, nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_busy_timeout(database, BusyMilliseconds);
  return Tune();
}

// SQLite would wait for ever to read a pipe in the file's place, or in the journal's, which it reads whenever
// it opens the file, to see whether a commit was cut short; a device or a socket there is no store either.
std::optional<std::filesystem::path> NotAFileIn(const std::filesystem::path& folder) {
  for (const std::string_view name : {FileName, JournalName}) {
    const std::filesystem::path place = folder / name;
    struct stat status {};
    if (stat(place.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
      return place;
  }
  return std::nullopt;
}

Failure TryOpen(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path where = std::filesystem::absolute(folder, error);
  std::filesystem::create_directories(where, error);
  if (error) {
    return Refuse(FromSystem(error.value(), true), where,
                  "The data folder " + where.string() + " cannot be made: " + error.message() + ".");
  }
  folderLock = open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock < 0) {
    return Refuse(FromSystem(errno, false), where,
                  "The data folder " + where.string() + " cannot be used: " + std::strerror(errno) + ".");
  }
  // The kernel drops this lock with the process, so a crash never leaves the player locked out.
  if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refuse(Cause::InUse, where, "Another copy of the game is already using " + where.string() + ".");
  }
  // SQLite writes its journal beside the file, so a folder that cannot be written fails every commit.
  if (!MayWrite(where)) {
    const int why = errno;
    return Refuse(Blame(FromSystem(why, true), where).first, where,
                  "The data folder " + where.string() + " cannot be written to: " + std::strerror(why) + ".");
  }
  file = where / FileName;
  if (const auto place = NotAFileIn(where)) {
    return Refuse(Cause::WrongKind, *place,
                  place->string() +
                      " cannot be used: a pipe, a device or a socket stands where a file should be. " +
                      "It was left as it is.");
  }
  if (!Connect(SQLITE_OPEN_CREATE) || !CreateTableIfNew() || !ReadEntries()) {
    std::error_code kind;
    const Cause cause = std::filesystem::is_directory(file, kind) ? Cause::WrongKind : FromDatabase(false);
    if (cause != Cause::NotAStore) return RefuseFile(cause, "cannot be used");
    return Refuse(
        cause, file,
        file.string() + " is not a readable store (" + sqlite3_errmsg(database) + "). It was left as it is.");
  }
  if (!Hold()) {
    const int why = errno;
    return Refuse(FromSystem(why, false), file,
                  file.string() + " cannot be held open: " + std::strerror(why) + ".");
  }
  // The game can be played from a file that may only be read, as long as each commit says that it failed;
  // once the file may be written again, the next commit reconnects and succeeds.
  if (sqlite3_db_readonly(database, "main") == 1) Disconnect();
  return std::nullopt;
}

// The file that the store had open, checked again as Open checks it. Only it will do: after a failure the
// folder may have been moved, and the path taken by another store, or the file replaced.
Failure Reconnect() {
  Disconnect();
  file = FileInHeldFolder();
  const auto isTheOpenedFile = [] { return opened && IdOf(file) == opened; };
  if (!isTheOpenedFile()) return RefuseFile(Cause::Replaced, "cannot be written");
  Failure failure;
  if (!Connect(0) || !Execute("SELECT 1 FROM entries LIMIT 1")) {
    failure = RefuseFile(FromDatabase(true), "cannot be opened again");
  } else if (!isTheOpenedFile()) {
    // Replaced between the look and the connection.
    failure = RefuseFile(Cause::Replaced, "cannot be written");
  } else if (sqlite3_db_readonly(database, "main") == 1) {
    failure = RefuseFile(Cause::ReadOnly, "could not be written");
  }
  if (failure) Disconnect();
  return failure;
}

}  // namespace

Cause LastCause() { return lastCause; }

const std::filesystem::path& LastPlace() { return lastPlace; }

bool LastPlaceIsTheFolder() {
  return lastPlace.filename() != FileName && lastPlace.filename() != JournalName;
}

Failure Open(const std::filesystem::path& folder) {
  Close();
  Failure failure = TryOpen(folder);
  if (failure) {
    Close();
  } else {
    lastCause = Cause::None;
  }
  return failure;
}

void Close() {
  Disconnect();
  // Only once the connection is gone: closing a descriptor of the file drops every lock that the process has
  // on it.
  if (heldFile >= 0) close(std::exchange(heldFile, -1));
  file.clear();
  opened.reset();
  if (folderLock >= 0) close(std::exchange(folderLock, -1));
  entries.clear();
  uncommitted.clear();
  stamps.clear();
}

namespace {

Failure WriteUncommitted() {
  if (!database) {
    if (Failure failure = Reconnect()) return failure;
  }
  if (!(Execute("BEGIN IMMEDIATE") && WriteChanges() && Execute("COMMIT"))) {
    const Cause cause = FromDatabase(true);
    Failure failure = RefuseFile(cause, "could not be written");
    Execute("ROLLBACK");
    // A lock is let go of, but a connection to a file that failed may never write again.
    if (cause != Cause::Busy) Disconnect();
    return failure;
  }
  return std::nullopt;
}

}  // namespace

Failure Commit() {
  if (file.empty() || uncommitted.empty()) {
    uncommitted.clear();
    lastCause = Cause::None;
    return std::nullopt;
  }
  const bool connected = database != nullptr;
  Failure failure = WriteUncommitted();
  // A file that has left its path is written at once where it is now, if it is still the one opened, so that
  // a folder moved while the game runs costs the player no failed save.
  if (failure && connected && lastCause == Cause::Replaced) failure = WriteUncommitted();
  if (failure) return failure;
  uncommitted.clear();
  lastCause = Cause::None;
  return std::nullopt;
}

Failure CommitOnly(std::span<const std::string_view> only) {
  decltype(uncommitted) others;
  for (auto change = uncommitted.begin(); change != uncommitted.end();) {
    const auto next = std::next(change);
    if (std::ranges::find(only, change->first) == only.end()) others.insert(uncommitted.extract(change));
    change = next;
  }
  Failure failure = Commit();
  uncommitted.merge(others);
  return failure;
}

std::optional<int> PeekInt(const std::filesystem::path& folder, std::string_view key) {
  sqlite3* peek = nullptr;
  sqlite3_stmt* row = nullptr;
  std::optional<int> value;
  const std::string path = folder / FileName;
  if (NotAFileIn(folder)) return value;
  if (sqlite3_open_v2(path.c_str(), &peek, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_busy_timeout(peek, BusyMilliseconds) == SQLITE_OK &&
      sqlite3_prepare_v2(peek, "SELECT value FROM entries WHERE key = ?1", -1, &row, nullptr) == SQLITE_OK &&
      sqlite3_bind_text64(row, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
      sqlite3_step(row) == SQLITE_ROW && sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
    value = sqlite3_column_int(row, 0);
  }
  sqlite3_finalize(row);
  sqlite3_close(peek);
  return value;
}

Kind KindOf(std::string_view key) {
  if (Find<int>(key)) return Kind::Int;
  if (Find<float>(key)) return Kind::Float;
  return Find<std::string>(key) ? Kind::String : Kind::Missing;
}

int GetInt(std::string_view key) {
  const int* value = Find<int>(key);
  return value ? *value : 0;
}

float GetFloat(std::string_view key) {
  const float* value = Find<float>(key);
  return value ? *value : 0.0f;
}

const std::string& GetString(std::string_view key) {
  static const std::string empty;
  const std::string* value = Find<std::string>(key);
  return value ? *value : empty;
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(std::string_view key) {
  if (!entries.contains(key)) return;
  NoteChange(key);
  entries.erase(entries.find(key));
}

std::uint64_t Stamp(std::string_view key) {
  if (!entries.contains(key)) return 0;
  const auto stamp = stamps.find(key);
  return stamp != stamps.end() ? stamp->second : stamps.emplace(key, ++lastStamp).first->second;
}

bool HasUncommitted() { return !uncommitted.empty(); }

void DropUncommitted(std::span<const std::string_view> keep) {
  std::erase_if(uncommitted, [&](auto& change) {
    auto& [key, onDisk] = change;
    if (std::ranges::find(keep, key) != keep.end()) return false;
    stamps.erase(key);
    if (onDisk) {
      entries.insert_or_assign(key, std::move(*onDisk));
    } else {
      entries.erase(key);
    }
    return true;
  });
}

}  // namespace Store
