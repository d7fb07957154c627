#pragma once

#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The travelling merchant, who sells a fixed list of goods for gems.
class UI_RandomShop : public Window {
 public:
  UI_RandomShop();

  void OpenWindow();

 private:
  void LoadData();
  void Buy(int goodsId);

  RowList itemList_;
};
