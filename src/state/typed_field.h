#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/store.h"
#include "state/field.h"
#include "state/store_arrays.h"

// How each type of field is stored and checked. A coded field is stored as its int.
namespace GameData {

template <typename T>
bool AreWithin(std::span<const T> values, Bounds bounds) {
  if constexpr (std::is_same_v<T, std::string>) {
    return true;
  } else {
    if (bounds.RowOf != Table::None) bounds.Max = RowCount(bounds.RowOf) - 1;
    return std::ranges::all_of(values, [&](T value) {
      const auto number = static_cast<double>(value);
      return bounds.Min <= number && number <= bounds.Max;  // False for a NaN too.
    });
  }
}

template <typename T>
void WriteValue(const std::string& key, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    Store::SetString(key, value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    Store::SetString(key, std::to_string(value));
  } else if constexpr (std::is_same_v<T, float>) {
    Store::SetFloat(key, value);
  } else {
    Store::SetInt(key, static_cast<int>(value));
  }
}

template <typename T>
std::optional<T> ReadValue(const std::string& key) {
  const Store::Kind kind = Store::KindOf(key);
  if (kind == Store::Kind::Missing) return T{};
  if constexpr (std::is_same_v<T, std::string>) {
    if (kind == Store::Kind::String) return Store::GetString(key);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return StoreArrays::ParseNumber<T>(Store::GetString(key));
  } else if constexpr (std::is_same_v<T, float>) {
    if (kind == Store::Kind::Float) return Store::GetFloat(key);
  } else {
    if (kind == Store::Kind::Int) return static_cast<T>(Store::GetInt(key));
  }
  return std::nullopt;
}

template <typename To, typename From>
std::vector<To> Recast(const std::vector<From>& values) {
  std::vector<To> recast(values.size());
  std::ranges::transform(values, recast.begin(), [](From value) { return static_cast<To>(value); });
  return recast;
}

template <typename T>
void WriteList(const std::string& key, const std::vector<T>& values) {
  if constexpr (std::is_same_v<T, std::string>) {
    StoreArrays::SetStringArray(key, values);
  } else if constexpr (std::is_same_v<T, float>) {
    StoreArrays::SetFloatArray(key, values);
  } else if constexpr (std::is_same_v<T, int>) {
    StoreArrays::SetIntArray(key, values);
  } else {
    // Into the same ints at every save, which the next list of a coded type writes over.
    thread_local std::vector<int> recast;
    recast.resize(values.size());
    std::ranges::transform(values, recast.begin(), [](T value) { return static_cast<int>(value); });
    StoreArrays::SetIntArray(key, recast);
  }
}

template <typename T>
std::optional<std::vector<T>> ReadList(const std::string& key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return StoreArrays::GetStringArray(key);
  } else if constexpr (std::is_same_v<T, float>) {
    return StoreArrays::GetFloatArray(key);
  } else {
    const auto values = StoreArrays::GetIntArray(key);
    if (!values) return std::nullopt;
    return Recast<T>(*values);
  }
}

// A single value, or a fixed array of ints.
template <typename T>
class FixedField final : public Field {
 public:
  FixedField(std::string key, T& live, Bounds bounds, T start)
      : Field(std::move(key), {}), live_(live), bounds_(bounds), start_(std::move(start)) {}

  void Reset() override { live_ = start_; }
  void ResetRow(std::size_t) override {}
  void SwapWithSpare() override { std::swap(live_, spare_); }
  bool HasValidLength() const override { return true; }

  void Write(const std::string& key) const override {
    if constexpr (IsArray) {
      StoreArrays::SetIntArray(key, live_);
    } else {
      WriteValue(key, live_);
    }
  }

  bool ReadSpare(const std::string& key) override {
    if constexpr (IsArray) {
      // Rules reach into these by position, so a lost one starts afresh.
      spare_ = start_;
      const auto values = StoreArrays::GetIntArray(key);
      if (!values || (!values->empty() && values->size() != spare_.size())) return false;
      std::ranges::copy(*values, spare_.begin());
      return true;
    } else {
      const auto value = ReadValue<T>(key);
      if (value) spare_ = *value;
      return value.has_value();
    }
  }

  bool IsWithinBounds() const override {
    if constexpr (IsArray) {
      return AreWithin<int>(live_, bounds_);
    } else {
      return AreWithin<T>({&live_, 1}, bounds_);
    }
  }

 private:
  static constexpr bool IsArray = requires { std::tuple_size<T>::value; };

  T& live_;
  const Bounds bounds_;
  const T start_;
  T spare_{};
};

template <typename T>
class ListField : public Field {
 public:
  ListField(std::string key, std::vector<T>& live, Length length, Bounds bounds, T blank)
      : Field(std::move(key), length), live_(live), bounds_(bounds), blank_(std::move(blank)) {}

  void Reset() override { live_.assign(Size.Min, blank_); }
  void SwapWithSpare() override { live_.swap(spare_); }
  void Write(const std::string& key) const override { WriteList(key, live_); }
  bool IsWithinBounds() const override { return AreWithin<T>(live_, bounds_); }

  void ResetRow(std::size_t row) override {
    if (row >= live_.size()) live_.resize(row + 1, blank_);
    live_[row] = blank_;
  }

  bool ReadSpare(const std::string& key) override {
    auto values = ReadList<T>(key);
    if (!values) return false;
    spare_ = std::move(*values);
    if (Size.Padded && spare_.size() < Size.Min) spare_.resize(Size.Min, blank_);
    return true;
  }

  bool HasValidLength() const override {
    if (Size.ColumnOf != Table::None) return std::ssize(live_) == RowCount(Size.ColumnOf);
    return Size.Min <= live_.size() && live_.size() <= Size.Max;
  }

 protected:
  std::vector<T>& live_;
  std::vector<T> spare_;

 private:
  const Bounds bounds_;
  const T blank_;
};

// A list of lines that only grows, such as the record, kept in pages: the key holds the first lines, and
// "key@2", "key@3" and so on the pages after it. A save then writes again only the pages that changed, and
// not every line of a long game's record every ten seconds. A save from before pages holds all its lines
// under the key, and reads the same.
class PagedLines final : public ListField<std::string> {
 public:
  static constexpr std::size_t PageLines = 1000;

  PagedLines(std::string key, std::vector<std::string>& live, Length length)
      : ListField(std::move(key), live, length, {}, {}) {}

  void Write(const std::string& key) const override {
    const std::span<const std::string> lines(live_);
    std::size_t page = 0;
    for (; page * PageLines < lines.size(); ++page) {
      StoreArrays::SetStringArray(
          PageKey(key, page),
          lines.subspan(page * PageLines, std::min(PageLines, lines.size() - page * PageLines)));
    }
    // An empty list leaves no key at all, as any other list; the pages of a longer list before go.
    if (page == 0) Store::DeleteKey(PageKey(key, page++));
    for (; Store::HasKey(PageKey(key, page)); ++page) Store::DeleteKey(PageKey(key, page));
  }

  std::vector<std::string> Keys(const std::string& key) const override {
    std::vector<std::string> keys{key};
    while (Store::HasKey(PageKey(key, keys.size()))) keys.push_back(PageKey(key, keys.size()));
    return keys;
  }

  // A page that is lost or cut short leaves the list shorter than its sister columns, which is damage.
  bool ReadSpare(const std::string& key) override {
    spare_.clear();
    for (const std::string& page : Keys(key)) {
      auto lines = StoreArrays::GetStringArray(page);
      if (!lines) return false;
      spare_.insert(spare_.end(), std::make_move_iterator(lines->begin()),
                    std::make_move_iterator(lines->end()));
    }
    return true;
  }

 private:
  static std::string PageKey(const std::string& key, std::size_t page) {
    return page == 0 ? key : key + '@' + std::to_string(page + 1);
  }
};

}  // namespace GameData
