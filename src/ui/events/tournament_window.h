#pragma once

#include <vector>

#include "design/codes.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The tournament's bracket, where the player enters and withdraws disciples.
class UI_Knockout : public Window {
 public:
  UI_Knockout();

  void Start() override;
  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void RefreshNpcList();
  void ClickNpcIcon(int tag);
  void OpenWindow_Select(int PId);

  const Node panel_;
  const Node ui_select;  // the menu of one of the player's entrants
  std::vector<RowList> columns_;
  int curPId = None;
};
