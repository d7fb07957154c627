#pragma once

#include "ui/common/window.h"

// The menu: the three switches, help, saving, and the ways out of the game.
class UI_Setting : public Window {
 public:
  UI_Setting();

  void OpenWindow();
  void RefreshUI() override;
};
