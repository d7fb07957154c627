#pragma once

#include "ui/common/row_list.h"
#include "ui/common/window.h"
#include "ui/events/hold_to_click.h"

// The pages of the god book: their worth, the space inside them, and the ascension.
class UI_GodBook : public Window {
 public:
  UI_GodBook();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;
  void Update(float frameTime) override;

 private:
  void RefreshPages();
  void RefreshSpace() const;
  void RefreshCanwu() const;

  bool ClickToOpenSpace();
  void Feisheng();

  const Node window_;
  const Node ui_canwu;  // the ascension panel
  RowList pages_;
  HoldToClick hold_;
};
