#include "state/store_arrays.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

#include "core/store.h"
#include "text/text.h"

namespace StoreArrays {
namespace {

constexpr char NumberSeparator = '|';
constexpr char StringSeparator = '\n';

// The text has no escapes, so a separator inside an element would shift every later one.
void Append(std::string& text, const std::string& value) {
  const auto start = text.size();
  text += value;
  for (auto at = text.find(StringSeparator, start); at != text.npos; at = text.find(StringSeparator, at)) {
    text[at] = ' ';
  }
}

// What each key was last given, while the store holds its text still: a save writes every array at each
// autosave, and most of them are as they were, which takes a comparison where the text would take a printing
// and a comparison of the text.
template <typename T>
class Written {
 public:
  // Whether `key` holds the text of `values` as this wrote it last.
  bool Holds(std::string_view key, std::span<const T> values) const {
    const auto last = last_.find(key);
    if (last == last_.end() || last->second.Stamp != Store::Stamp(key)) return false;
    const std::vector<T>& kept = last->second.Values;
    if constexpr (std::is_arithmetic_v<T>) {
      // By their bytes, which give the same text: a NaN is not equal to itself.
      return kept.size() == values.size() &&
             std::memcmp(kept.data(), values.data(), values.size_bytes()) == 0;
    } else {
      return std::ranges::equal(kept, values);
    }
  }

  void Keep(std::string_view key, std::span<const T> values) {
    auto last = last_.find(key);
    if (last == last_.end()) last = last_.emplace(std::string(key), Kept{}).first;
    last->second.Stamp = Store::Stamp(key);
    last->second.Values.assign(values.begin(), values.end());
  }

  void Forget(std::string_view key) {
    if (const auto last = last_.find(key); last != last_.end()) last_.erase(last);
  }

 private:
  struct Kept {
    std::uint64_t Stamp = 0;
    std::vector<T> Values;
  };
  std::map<std::string, Kept, std::less<>> last_;
};

template <typename T>
Written<T> written;

// An empty array has no key.
template <typename T>
bool Delete(std::string_view key) {
  Store::DeleteKey(key);
  written<T>.Forget(key);
  return false;
}

bool SetStrings(std::string_view key, std::span<const std::string> values) {
  if (values.empty()) return Delete<std::string>(key);
  if (written<std::string>.Holds(key, values)) return true;
  std::string text;
  text.reserve(Store::GetString(key).size() * 9 / 8);  // Little changes between two saves.
  for (const std::string& value : values) {
    Append(text, value);
    text += StringSeparator;
  }
  text.pop_back();
  Store::SetString(key, std::move(text));
  written<std::string>.Keep(key, values);
  return true;
}

// "-2147483648"
constexpr std::size_t IntLength = 11;

char* Write(char* at, int value) { return std::to_chars(at, at + IntLength, value).ptr; }
char* Write(char* at, float value) { return WriteGeneralText(at, value); }

// Written straight into a draft with room for the longest of each, which the next array writes over: a save
// writes tens of thousands.
template <typename T>
bool SetNumbers(std::string_view key, std::span<const T> values) {
  if (values.empty()) return Delete<T>(key);
  if (written<T>.Holds(key, values)) return true;
  constexpr std::size_t Longest = std::is_same_v<T, int> ? IntLength : GeneralTextLength;
  thread_local std::vector<char> draft;
  draft.resize(std::max(draft.size(), values.size() * (Longest + 1)));
  char* at = draft.data();
  for (const T value : values) {
    at = Write(at, value);
    *at++ = NumberSeparator;
  }
  Store::SetString(key, std::string(draft.data(), at - 1));
  written<T>.Keep(key, values);
  return true;
}

template <typename T>
std::optional<std::vector<T>> GetArray(std::string_view key, char separator, auto parse) {
  std::vector<T> values;
  if (!Store::HasKey(key)) return values;
  if (Store::KindOf(key) != Store::Kind::String) return std::nullopt;

  const std::string_view text = Store::GetString(key);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    std::optional<T> value = parse(text.substr(start, end - start));
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
    start = end + 1;
  }
  return values;
}

}  // namespace

bool SetIntArray(std::string_view key, std::span<const int> values) { return SetNumbers(key, values); }

bool SetFloatArray(std::string_view key, std::span<const float> values) { return SetNumbers(key, values); }

bool SetStringArray(std::string_view key, std::span<const std::string> values) {
  return SetStrings(key, values);
}

std::optional<std::vector<int>> GetIntArray(std::string_view key) {
  return GetArray<int>(key, NumberSeparator, ParseNumber<int>);
}

std::optional<std::vector<float>> GetFloatArray(std::string_view key) {
  return GetArray<float>(key, NumberSeparator, ParseNumber<float>);
}

std::optional<std::vector<std::string>> GetStringArray(std::string_view key) {
  return GetArray<std::string>(key, StringSeparator, [](std::string_view text) { return std::string(text); });
}

}  // namespace StoreArrays
