#pragma once

#include <functional>
#include <vector>

#include "ui/common/row_list.h"

// The optional columns of the picker.
struct PickerColumns {
  bool Position = false;
  bool Scene = false;
  bool Character = false;
  bool State = false;
};

// The picker's rows. Only the disciples in sight have rows, so that a hundred open as fast as ten.
class PickerRows {
 public:
  using Handler = std::function<void(int PId)>;

  PickerRows(const Node& scroll, Handler select, Handler view);

  // Makes the rows ahead of the first opening, with the window.
  void MakeAhead() { rows_.Reserve(RowsInSight); }
  void Show(const std::vector<int>& PIds, PickerColumns columns);
  void Refresh();
  void ScrollToTop() const { scroll_.SetNumber("contentY", 0); }

 private:
  // The view shows six and a half rows at its tallest, and keeps a quarter of it made above and below.
  static constexpr int RowsInSight = 11;

  void WriteRow(const Node& row, int PId, int place) const;

  Node scroll_;
  Handler view_;
  RowList rows_;
  PickerColumns columns_;
  std::vector<int> listed_;
};
