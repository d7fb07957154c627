#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/node.h"

// The rows of one list: copies of the template "child" of its grid.
//
// Rows are reused from one filling to the next, so a list can be refilled under the player's finger and
// reopening costs no objects. A filling therefore sets everything that it ever sets, and a row's handlers,
// which `bind` attaches once, read the row's tag when they run.
//
// A long list (the grid of a `LongList`) keeps rows only for the entries in sight of its scroll view and a
// little around them, and hands them on to other entries as the player scrolls: a late game's hundred
// disciples or items then cost the renderer and the script heap what a dozen do. Its entries are kept, and
// `fill` is called again whenever an entry comes into sight, so it must not hold on to anything that dies
// with the call that filled the list. Rows() are then the rows in sight, and WithId() finds only those.
class RowList {
 public:
  enum class Keep {
    All,
    InSight,  // rows all of one height
    // Rows whose height depends on what they hold: each entry is measured on a spare row, and an entry that
    // is a text only once for as long as the rows keep their width.
    InSightMeasured,
  };

  explicit RowList(const Node& grid, std::function<void(const Node& row)> bind = {},
                   std::string_view templateName = "child", Keep keep = Keep::All);
  RowList(const Node& grid, std::function<void(const Node& row)> bind, Keep keep)
      : RowList(grid, std::move(bind), "child", keep) {}

  // One row for each entry, filled by `fill(row, entry)`, or `fill(row, entry, place)` for one that needs
  // to know where in the list the row stands. Its tag is the entry if that is an int, and otherwise its
  // place.
  void Fill(const auto& entries, const auto& fill) {
    using Entry = std::decay_t<decltype(*std::begin(entries))>;
    const auto write = [fill](const Node& row, const Entry& entry, int place) {
      if constexpr (std::is_invocable_v<decltype(fill), const Node&, const Entry&, int>) {
        fill(row, entry, place);
      } else {
        fill(row, entry);
      }
    };
    if (sight_) {
      auto kept = std::make_shared<std::vector<Entry>>(std::begin(entries), std::end(entries));
      std::vector<int> tags(kept->size());
      for (int place = 0; place < std::ssize(tags); ++place) {
        tags[place] = place;
        if constexpr (std::is_same_v<Entry, int>) tags[place] = (*kept)[place];
      }
      TextOf text;
      if constexpr (std::is_convertible_v<const Entry&, std::string_view>) {
        text = [kept](int place) { return std::string((*kept)[place]); };
      }
      return Lay(
          std::move(tags), [kept, write](const Node& row, int place) { write(row, (*kept)[place], place); },
          std::move(text));
    }
    int count = 0;
    for (const auto& entry : entries) {
      int id = count;
      if constexpr (std::is_same_v<Entry, int>) id = entry;
      write(Take(count, id), entry, count);
      ++count;
    }
    Trim(count);
  }

  // Rows tagged 0 to count - 1, filled by `fill(row, tag)`.
  void FillNumbered(int count, const auto& fill) {
    if (sight_) {
      std::vector<int> tags(count);
      for (int place = 0; place < count; ++place) tags[place] = place;
      return Lay(std::move(tags), fill);
    }
    for (int i = 0; i < count; ++i) fill(Take(i, i), i);
    Trim(count);
  }

  void Clear();

  // Fills the rows in sight again from the same entries, as the world has changed under them. Only a list
  // that keeps the rows in sight keeps its entries; any other is filled again instead.
  void Rewrite();

  // Makes hidden rows up to `count` ahead of need, so that a long list's first filling only writes them. A
  // list that keeps the rows in sight needs only as many as its view shows at its tallest, and a quarter of
  // it above and below.
  void Reserve(int count);

  std::span<const Node> Rows() const;
  Node WithId(int id) const;  // empty when there is none

 private:
  struct Sight;
  using Filler = std::function<void(const Node& row, int place)>;
  using TextOf = std::function<std::string(int place)>;

  void AddRow();  // a copy of the template, bound
  Node Take(int place, int id);
  void Trim(int count);  // parks the rows from `count` on
  void Lay(std::vector<int> tags, Filler fill, TextOf text = {});

  Node grid_;
  Node template_;
  std::function<void(const Node&)> bind_;
  std::vector<Node> rows_;
  int count_ = 0;
  std::shared_ptr<Sight> sight_;
};
