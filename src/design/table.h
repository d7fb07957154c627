#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "design/codes.h"

// A design table is a constant array of rows, and a row's id is its place: GameConfig::Item[id].NameId.
// Saves hold these ids, so rows may be added at the end but never moved. NameId and InfoId are string ids,
// IconId is a row of Icon, and -1 in any id column means none. A column that is the same in every row is
// written once, as the member's default.
namespace GameConfig {

// Life, mana, attack, defence, speed, critical: see AttributeIndex.
using AttributeVector = std::array<int, AttributeIndex::Count>;

// A cell that holds a list whose length differs from row to row.
template <typename T, std::size_t Capacity>
class FixedList {
 public:
  using value_type = T;

  constexpr FixedList(std::initializer_list<T> values) : size_(values.size()) {
    std::copy(values.begin(), values.end(), values_.begin());
  }

  constexpr std::size_t size() const { return size_; }
  constexpr const T& operator[](std::size_t index) const { return values_[index]; }
  constexpr const T* begin() const { return values_.data(); }
  constexpr const T* end() const { return values_.data() + size_; }

 private:
  std::array<T, Capacity> values_{};
  std::size_t size_;
};

// One column of a table, top to bottom: Column(Mystery, &MysteryRow::Weight).
template <typename Row, std::size_t Rows, typename Cell>
constexpr std::array<Cell, Rows> Column(const std::array<Row, Rows>& table, Cell Row::*member) {
  std::array<Cell, Rows> cells{};
  for (std::size_t id = 0; id < Rows; ++id) cells[id] = table[id].*member;
  return cells;
}

// The ids of a table's rows that pass a test.
std::vector<int> RowsWhere(const auto& table, const auto& passes) {
  std::vector<int> rows;
  for (int row = 0; row < std::ssize(table); ++row) {
    if (passes(table[row])) rows.push_back(row);
  }
  return rows;
}

}  // namespace GameConfig
