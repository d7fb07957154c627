/*
 * Declares the window that fills its rows once and afterwards refreshes their marks.
 */
#pragma once

#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The ladder of sea monsters.
class UI_Kun : public Window {
 public:
  UI_Kun();

  void Start() override;
  void OpenWindow();
  void RefreshUI() override;

 private:
  const Node panel_;
  RowList kunlist;
};
