/*
 * Blanks, adds and counts rows of the state's tables, finding a table's columns through the field
 * list rather than naming them here.
 */
#include "state/field.h"
#include "state/game_data.h"

namespace GameData {
namespace {

int BlankRow(Table table, int row) {
  for (const auto& field : Fields()) {
    if (field->Size.ColumnOf == table) field->ResetRow(row);
  }
  return row;
}

}  // namespace

int RowCount(Table table) {
  switch (table) {
    case Table::Npc: return Npc::Count();
    case Table::Buff: return Buff::Count();
    case Table::News: return News::Count();
    case Table::Affair: return Belief::Count();
    case Table::Record: return static_cast<int>(Player::EventRecord.size());
    case Table::None: break;
  }
  return 0;
}

void Npc::ResetRow(int PId) { BlankRow(Table::Npc, PId); }

// Count() is read once, before the columns grow, so they are all given the same row even after
// Name has become longer.
int Npc::AppendRow() { return BlankRow(Table::Npc, Count()); }

int Buff::AppendRow() { return BlankRow(Table::Buff, Count()); }

int News::AppendRow() { return BlankRow(Table::News, Count()); }

int Belief::AppendRow() { return BlankRow(Table::Affair, Count()); }

}  // namespace GameData
