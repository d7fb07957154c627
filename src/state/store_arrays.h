#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole arrays under one settings key: numbers joined by "|", strings by line feeds.
namespace StoreArrays {

// An empty array removes its key and gives false. Floats keep seven digits, and a line feed inside a string
// is written as a space.
bool SetIntArray(std::string_view key, std::span<const int> values);
bool SetFloatArray(std::string_view key, std::span<const float> values);
bool SetStringArray(std::string_view key, std::span<const std::string> values);

// A missing key is an empty array. Nothing comes back when the key holds anything but such an array.
std::optional<std::vector<int>> GetIntArray(std::string_view key);
std::optional<std::vector<float>> GetFloatArray(std::string_view key);
std::optional<std::vector<std::string>> GetStringArray(std::string_view key);

// The number that is the whole of `text`, if T can hold it.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace StoreArrays
