#include "ui/common/row_list.h"

namespace {

// A row kept for later: hidden, and tagged as the template so that no tap or refresh takes it for an entry.
void Park(const Node& row) {
  row.Hide();
  row.SetTag(OptionData::TemplateRow);
}

}  // namespace

RowList::RowList(const Node& grid, std::function<void(const Node&)> bind, std::string_view templateName)
    : grid_(grid), template_(grid[templateName]), bind_(std::move(bind)) {}

Node RowList::WithId(int id) const {
  for (const Node& row : Rows()) {
    if (row.Tag().ID == id) return row;
  }
  return {};
}

void RowList::AddRow() {
  rows_.push_back(template_.Copy());
  if (bind_) bind_(rows_.back());
}

void RowList::Reserve(int count) {
  while (std::ssize(rows_) < count) {
    AddRow();
    Park(rows_.back());
  }
}

Node RowList::Take(int place, int id) {
  if (place == std::ssize(rows_)) AddRow();
  const Node& row = rows_[place];
  row.SetTag(id);
  row.Show();
  return row;
}

void RowList::Keep(int count) {
  for (int spare = count; spare < count_; ++spare) Park(rows_[spare]);
  count_ = count;
  if (grid_.Has("rowCount")) grid_.SetNumber("rowCount", count);
}
