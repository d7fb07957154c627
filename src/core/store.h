#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The settings store: ints, floats and strings by key, kept in "store.sqlite".
//
// Reads and writes touch memory only. Commit puts all changes on disk as one transaction, so after a crash
// the file holds a state that the game really was in. A store that was never opened lives in memory alone.
namespace Store {

// What went wrong, as a sentence; nothing when all is well.
using Failure = std::optional<std::string>;

// Why the last Open or Commit failed, for words that tell the player what to do about it.
enum class Cause {
  None,
  NoSpace,     // the disk is full
  ReadOnly,    // the file, its folder or the disk may be read but not written
  Immutable,   // the file or its folder is marked as not to be changed at all, which binds even root
  WrongKind,   // a file stands where the folder should be, or a folder where the file should be
  Busy,        // another program holds the file's lock for longer than the store waits
  NotAStore,   // the file is damaged, cut short, or none of ours
  Unreadable,  // the file may not be read at all
  InUse,       // another copy of the game holds the folder
  Replaced,    // the file that was opened is gone from the folder, or another stands in its place
  Other,
};

Cause LastCause();
// The file or the folder that the last failure was about.
const std::filesystem::path& LastPlace();
// Whether that is the data folder rather than the file in it.
bool LastPlaceIsTheFolder();

// How long a commit waits for another program that holds the file's lock, such as a backup being taken,
// before it fails as Busy. The game stands still meanwhile.
inline constexpr int BusyMilliseconds = 200;

// Opens or creates the store of a data folder and keeps other processes out of it. A file that is not a
// readable store is left untouched. A file that may be read but not written opens, and every commit fails
// until it may be written.
[[nodiscard]] Failure Open(const std::filesystem::path& folder);

// Lets go of the file and forgets every entry, committed or not.
void Close();

// After a failure the file keeps its last good state, and the next commit tries the same changes again,
// through a new connection if the file could not be written: a disk that becomes writable again is used.
// That connection goes through the folder that the store holds, wherever it was moved, and only to the file
// that was opened: another file at its place is refused as Replaced and left alone.
[[nodiscard]] Failure Commit();

// An int that the store of a folder holds on disk, read without opening the store and whoever holds it:
// nothing when it cannot be read.
std::optional<int> PeekInt(const std::filesystem::path& folder, std::string_view key);

enum class Kind { Missing, Int, Float, String };
Kind KindOf(std::string_view key);
inline bool HasKey(std::string_view key) { return KindOf(key) != Kind::Missing; }

// A key that is missing, or holds another kind, reads as 0 or as the empty string.
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
const std::string& GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);

// A number for what a key holds now, which no later value of it shares: any change of the key, a value put
// back as the disk holds it, or the store closed gives the key another. 0 for a missing key. A writer that
// keeps what it wrote under a key can so tell whether the key holds it still without reading it.
std::uint64_t Stamp(std::string_view key);

// Switches and marks are stored as "yes" and "no".
inline bool IsYes(std::string_view key) { return GetString(key) == "yes"; }
inline void SetYes(std::string_view key, bool yes) { SetString(key, yes ? "yes" : "no"); }

// Commit for the keys in `only` alone: their changes go on disk as one transaction, and the others wait.
[[nodiscard]] Failure CommitOnly(std::span<const std::string_view> only);

// Whether anything was changed since the last commit that went through.
bool HasUncommitted();

// Forgets every change since the last commit that went through, but those of the keys in `keep`: the other
// entries are again what the disk holds.
void DropUncommitted(std::span<const std::string_view> keep = {});

}  // namespace Store
