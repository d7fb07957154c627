#pragma once

#include <string_view>

#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The five gem packs.
class UI_Pay : public Window {
 public:
  UI_Pay();

  void OpenWindow();
  void RefreshUI() override;

  // The store's answers. They count also when the mask, or the window, has closed meanwhile. A pack is
  // granted before the success is told.
  void BuySuccess(std::string_view payId_s);
  void BuyFailed(std::string_view Index, std::string_view reason);

 private:
  RowList list_;
};
