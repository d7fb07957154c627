#include "state/store_arrays.h"

#include <algorithm>

#include "core/store.h"
#include "text/text.h"

namespace StoreArrays {
namespace {

constexpr char NumberSeparator = '|';
constexpr char StringSeparator = '\n';

void Append(std::string& text, int value) {
  char digits[12];
  text.append(digits, std::to_chars(digits, std::end(digits), value).ptr - digits);
}

void Append(std::string& text, float value) { text += GeneralText(value); }

// The text has no escapes, so a separator inside an element would shift every later one.
void Append(std::string& text, const std::string& value) {
  const auto start = text.size();
  text += value;
  for (auto at = text.find(StringSeparator, start); at != text.npos; at = text.find(StringSeparator, at)) {
    text[at] = ' ';
  }
}

template <typename T>
bool SetArray(std::string_view key, std::span<const T> values, char separator) {
  if (values.empty()) {
    Store::DeleteKey(key);
    return false;
  }
  std::string text;
  text.reserve(Store::GetString(key).size() * 9 / 8);  // Little changes between two saves.
  for (const T& value : values) {
    Append(text, value);
    text += separator;
  }
  text.pop_back();
  Store::SetString(key, std::move(text));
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

bool SetIntArray(std::string_view key, std::span<const int> values) {
  return SetArray(key, values, NumberSeparator);
}

bool SetFloatArray(std::string_view key, std::span<const float> values) {
  return SetArray(key, values, NumberSeparator);
}

bool SetStringArray(std::string_view key, std::span<const std::string> values) {
  return SetArray(key, values, StringSeparator);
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
