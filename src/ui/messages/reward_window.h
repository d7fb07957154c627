#pragma once

#include "sim/items.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// Shows what a reward list has just paid out.
class UI_Reward : public Window {
 public:
  UI_Reward();

  void OpenWindow(const RewardList& items);

 private:
  RowList itemList_;
};
