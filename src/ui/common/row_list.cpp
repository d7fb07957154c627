#include "ui/common/row_list.h"

#include <algorithm>
#include <unordered_map>

namespace {

// A row kept for later: hidden, and tagged as the template so that no tap or refresh takes it for an entry.
void Park(const Node& row) {
  row.Hide();
  row.SetTag(OptionData::TemplateRow);
}

constexpr int NoPlace = -1;
constexpr std::size_t MostMeasured = 2000;  // texts whose heights are kept

}  // namespace

// The rows of a long list. The view and the grid call it back as the player scrolls; it lives apart from its
// RowList, which may be moved, and ends with it.
struct RowList::Sight {
  RowList::Keep keep = RowList::Keep::InSight;
  Node grid;
  Node view;
  Node prefab;
  std::function<void(const Node&)> bind;

  std::vector<Node> rows;   // every row made, whether it holds an entry or not
  std::vector<int> held;    // beside `rows`: the place of the entry that each holds
  std::vector<Node> shown;  // the rows that hold entries, in the order of their places
  Node spare;               // on which the entries of rows of different heights are measured

  std::vector<int> tags;  // of every entry
  Filler fill;
  TextOf text;                                     // of an entry that is one
  std::unordered_map<std::string, float> heights;  // measured, by the text

  std::vector<float> tops;  // of each line of rows, and then of the line that would follow the last
  int columns = 1;
  float spacing = 0;
  bool laying = false;

  Node Make() {
    Node row = prefab.Copy();
    if (bind) bind(row);
    Park(row);
    return row;
  }

  // Some more than the view shows, so that a slow scroll finds the next line made.
  float Margin() const { return view.Number("height") / 4; }

  float RowHeight() {
    if (rows.empty()) {
      rows.push_back(Make());
      held.push_back(NoPlace);
    }
    return rows.front().Number("height");
  }

  float EntryHeight(int place) {
    std::string key = text ? text(place) : std::string();
    if (const auto known = heights.find(key); text && known != heights.end()) return known->second;
    if (!spare) spare = Make();
    fill(spare, place);
    const float height = spare.Number("height");
    if (text) {
      if (heights.size() >= MostMeasured) heights.clear();
      heights.emplace(std::move(key), height);
    }
    return height;
  }

  void Lay(std::vector<int> newTags, Filler newFill) {
    tags = std::move(newTags);
    fill = std::move(newFill);
    columns = std::max(1, static_cast<int>(grid.Number("columns")));
    spacing = grid.Number("spacing");
    const int count = std::ssize(tags);
    const int lines = (count + columns - 1) / columns;
    tops.assign(1, 0);
    const float uniform = keep == RowList::Keep::InSight && count > 0 ? RowHeight() : 0;
    for (int line = 0; line < lines; ++line) {
      float height = uniform;
      if (keep == RowList::Keep::InSightMeasured) {
        for (int place = line * columns; place < std::min(count, (line + 1) * columns); ++place) {
          height = std::max(height, EntryHeight(place));
        }
      }
      tops.push_back(tops.back() + height + spacing);
    }
    laying = true;
    grid.SetNumber("height", lines > 0 ? tops.back() - spacing : 0);
    grid.SetNumber("rowCount", count);
    laying = false;
    Place(true);
  }

  // Hands the rows that left the view to the entries that came into it. `refill` writes every row anew.
  void Place(bool refill) {
    if (laying) return;
    const float top = view.Number("contentY") - grid.Number("y");
    const float bottom = top + view.Number("height");
    const float margin = Margin();
    const int lines = std::ssize(tops) - 1;
    const int firstLine =
        static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), top - margin) - (tops.begin() + 1));
    const int endLine =
        static_cast<int>(std::lower_bound(tops.begin(), tops.end() - 1, bottom + margin) - tops.begin());
    const int from = std::min(firstLine, lines) * columns;
    const int to = std::min(std::max(endLine, firstLine) * columns, static_cast<int>(std::ssize(tags)));

    std::vector<int> holder(std::max(to - from, 0), NoPlace);
    std::vector<int> free;
    for (int row = 0; row < std::ssize(rows); ++row) {
      const int place = held[row];
      if (place != NoPlace && place >= from && place < to) {
        holder[place - from] = row;
        continue;
      }
      if (place != NoPlace) Park(rows[row]);
      held[row] = NoPlace;
      free.push_back(row);
    }

    const float width = view.Number("cellWidth") + spacing;
    shown.clear();
    for (int place = from; place < to; ++place) {
      int row = holder[place - from];
      const bool isNew = row == NoPlace;
      if (isNew && !free.empty()) {
        row = free.front();
        free.erase(free.begin());
      } else if (isNew) {
        row = static_cast<int>(std::ssize(rows));
        rows.push_back(Make());
        held.push_back(NoPlace);
      }
      const Node& node = rows[row];
      held[row] = place;
      node.SetPosition({static_cast<float>(place % columns) * width, tops[place / columns]});
      if (isNew || refill) {
        node.SetTag(tags[place]);
        node.Show();
        fill(node, place);
      }
      shown.push_back(node);
    }
  }

  // Scrolls the entry tagged `wantedTag` into sight, for one who asks for it by its tag.
  void Reveal() {
    const auto entry = std::ranges::find(tags, static_cast<int>(grid.Number("wantedTag")));
    if (entry == tags.end()) return;
    const int line = static_cast<int>(entry - tags.begin()) / columns;
    const float top = tops[line] + grid.Number("y");
    const float bottom = tops[line + 1] - spacing + grid.Number("y");
    const float offset = view.Number("contentY");
    const float height = view.Number("height");
    if (top < offset) {
      view.SetNumber("contentY", top);
    } else if (bottom > offset + height) {
      view.SetNumber("contentY", bottom - height);
    }
  }

  void Reserve(int count) {
    while (std::ssize(rows) < count) {
      rows.push_back(Make());
      held.push_back(NoPlace);
    }
  }
};

RowList::RowList(const Node& grid, std::function<void(const Node&)> bind, std::string_view templateName,
                 RowList::Keep keep)
    : grid_(grid), template_(grid[templateName]), bind_(std::move(bind)) {
  if (keep == Keep::All) return;
  sight_ = std::make_shared<Sight>();
  sight_->keep = keep;
  sight_->grid = grid_;
  sight_->view = grid_.Parent();
  sight_->prefab = template_;
  sight_->bind = bind_;
  sight_->tops.assign(1, 0);
  const std::weak_ptr<Sight> sight = sight_;
  const auto place = [sight] {
    if (const auto alive = sight.lock()) alive->Place(false);
  };
  sight_->view.On("contentYChanged", place);
  sight_->view.On("heightChanged", place);
  sight_->view.On("cellWidthChanged", [sight] {
    if (const auto alive = sight.lock()) {
      alive->heights.clear();
      alive->Place(false);
    }
  });
  grid_.On("reveal", [sight] {
    if (const auto alive = sight.lock()) alive->Reveal();
  });
}

std::span<const Node> RowList::Rows() const {
  return sight_ ? std::span<const Node>(sight_->shown) : std::span(rows_).first(count_);
}

Node RowList::WithId(int id) const {
  for (const Node& row : Rows()) {
    if (row.Tag().ID == id) return row;
  }
  return {};
}

void RowList::Clear() {
  if (sight_) return sight_->Lay({}, {});
  Trim(0);
}

void RowList::Rewrite() {
  if (sight_) return sight_->Place(true);
}

void RowList::AddRow() {
  rows_.push_back(template_.Copy());
  if (bind_) bind_(rows_.back());
}

void RowList::Reserve(int count) {
  if (sight_) return sight_->Reserve(count);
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

void RowList::Trim(int count) {
  for (int spare = count; spare < count_; ++spare) Park(rows_[spare]);
  count_ = count;
  if (grid_.Has("rowCount")) grid_.SetNumber("rowCount", count);
}

void RowList::Lay(std::vector<int> tags, Filler fill, TextOf text) {
  sight_->text = std::move(text);
  sight_->Lay(std::move(tags), std::move(fill));
}
