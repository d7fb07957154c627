#pragma once

#include "ui/common/window.h"

// Spirit stones for the code that the studio publishes to its followers.
class UI_Focus : public Window {
 public:
  UI_Focus();

  void OpenWindow();
  void CloseWindow() override;

 private:
  void GetAward();

  Node input_;
};
