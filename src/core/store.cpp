#include "core/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>

namespace Store {
namespace {

using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::map<std::string, Value, std::less<>> entries;
std::set<std::string, std::less<>> uncommitted;
std::filesystem::path file;
sqlite3* database = nullptr;
int folderLock = -1;

template <typename T>
const T* Find(std::string_view key) {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
  const auto entry = entries.find(key);
  if (entry != entries.end() && entry->second == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  uncommitted.emplace(key);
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
  for (const std::string& key : uncommitted) {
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

Failure TryOpen(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock < 0) {
    return "The data folder " + folder.string() +
           " cannot be used: " + (error ? error.message() : std::strerror(errno)) + ".";
  }
  // The kernel drops this lock with the process, so a crash never leaves the player locked out.
  if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return "Another copy of the game is already using " + folder.string() + ".";
  }
  file = std::filesystem::absolute(folder) / "store.sqlite";
  if (sqlite3_open(file.c_str(), &database) != SQLITE_OK || !Tune() || !CreateTableIfNew() ||
      !ReadEntries()) {
    return file.string() + " is not a readable store (" + sqlite3_errmsg(database) +
           "). It was left as it is.";
  }
  return std::nullopt;
}

}  // namespace

Failure Open(const std::filesystem::path& folder) {
  Close();
  Failure failure = TryOpen(folder);
  if (failure) Close();
  return failure;
}

void Close() {
  sqlite3_close(std::exchange(database, nullptr));
  if (folderLock >= 0) close(std::exchange(folderLock, -1));
  entries.clear();
  uncommitted.clear();
}

Failure Commit() {
  if (database && !uncommitted.empty() &&
      !(Execute("BEGIN IMMEDIATE") && WriteChanges() && Execute("COMMIT"))) {
    Failure failure = file.string() + " could not be written (" + sqlite3_errmsg(database) + ").";
    Execute("ROLLBACK");
    return failure;
  }
  uncommitted.clear();
  return std::nullopt;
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
  if (entries.erase(std::string(key)) > 0) uncommitted.emplace(key);
}

bool HasUncommitted() { return !uncommitted.empty(); }

}  // namespace Store
