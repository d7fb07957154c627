#pragma once

#include <vector>

#include "ui/common/row_list.h"
#include "ui/halls/sub_panel.h"

// The outside affairs that stood when the list was opened, each until it ends.
class AffairList : public SubPanel {
 public:
  explicit AffairList(const Node& panel);

  void Open();
  void RefreshBelief();

 private:
  RowList beliefList_;
  std::vector<int> listed_;
};
