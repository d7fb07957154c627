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

// The picker's rows. Every disciple has a row at once, but only those in sight are written at once: the
// others follow over the next frames, so that a hundred disciples open as fast as ten.
class PickerRows {
 public:
  using Handler = std::function<void(int PId)>;

  PickerRows(const Node& scroll, Handler select, Handler view);

  void Show(const std::vector<int>& PIds, PickerColumns columns);
  void Refresh();
  void WriteSomeMore() { Write(RowsPerFrame); }
  void ScrollToTop() const { scroll_.SetNumber("contentY", 0); }

 private:
  static constexpr int RowsPerFrame = 4;

  void Write(int count);
  void WriteRow(const Node& row) const;

  Node scroll_;
  Handler view_;
  RowList rows_;
  PickerColumns columns_;
  int next_ = 0;
  int unwritten_ = 0;
};
