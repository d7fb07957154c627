#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/node.h"

// The rows of one list: copies of the template "child" of its grid.
//
// Rows are reused from one filling to the next, so a list can be refilled under the player's finger and
// reopening costs no objects. A filling therefore sets everything that it ever sets, and a row's handlers,
// which `bind` attaches once, read the row's tag when they run.
class RowList {
 public:
  explicit RowList(const Node& grid, std::function<void(const Node& row)> bind = {},
                   std::string_view templateName = "child");

  // One row for each entry, filled by `fill(row, entry)`. Its tag is the entry if that is an int, and
  // otherwise its place in the list.
  void Fill(const auto& entries, const auto& fill) {
    int count = 0;
    for (const auto& entry : entries) {
      int id = count;
      if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, int>) id = entry;
      fill(Take(count++, id), entry);
    }
    Keep(count);
  }

  // Rows tagged 0 to count - 1, filled by `fill(row, tag)`.
  void FillNumbered(int count, const auto& fill) {
    for (int i = 0; i < count; ++i) fill(Take(i, i), i);
    Keep(count);
  }

  void Clear() { Keep(0); }

  // Makes hidden rows up to `count` ahead of need, so that a long list's first filling only writes them.
  void Reserve(int count);

  std::span<const Node> Rows() const { return std::span(rows_).first(count_); }
  Node WithId(int id) const;  // empty when there is none

 private:
  void AddRow();  // a copy of the template, bound
  Node Take(int place, int id);
  void Keep(int count);

  Node grid_;
  Node template_;
  std::function<void(const Node&)> bind_;
  std::vector<Node> rows_;
  int count_ = 0;
};
