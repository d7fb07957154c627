#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// What the state layer knows of each saved field. Rules have no need of this header.
namespace GameData {

// The groups of columns that grow a row at a time.
enum class Table { None, Npc, Buff, News, Affair, Record };

int RowCount(Table table);

// The values that a number may have.
struct Bounds {
  double Min = 0;
  double Max = 0;
  Table RowOf = Table::None;  // if set, the last row of that table stands in for Max
};

// The lengths that a list may have. A new game gives it Min entries.
struct Length {
  std::size_t Min = 0;
  std::size_t Max = std::numeric_limits<std::size_t>::max();
  bool Padded = false;  // a shorter list comes from a time when its design table had fewer rows
  Table ColumnOf = Table::None;
};

class Field {
 public:
  Field(std::string key, Length length) : Key(std::move(key)), Size(length) {}
  virtual ~Field() = default;

  const std::string Key;  // what follows the slot's prefix
  const Length Size;

  // Takes its value for a new game.
  virtual void Reset() = 0;

  // Blanks one row of a column, which grows to reach it.
  virtual void ResetRow(std::size_t row) = 0;

  virtual void Write(const std::string& key) const = 0;

  // The keys that it takes in the store, the first being `key`, given as Write is.
  virtual std::vector<std::string> Keys(const std::string& key) const { return {key}; }

  // Reads the key into a spare value beside the live one; false when it holds the wrong kind of thing.
  virtual bool ReadSpare(const std::string& key) = 0;
  virtual void SwapWithSpare() = 0;

  virtual bool HasValidLength() const = 0;
  virtual bool IsWithinBounds() const = 0;
};

// Every saved field, in the order of the save.
const std::vector<std::unique_ptr<Field>>& Fields();

}  // namespace GameData
