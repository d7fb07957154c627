#pragma once

#include "ui/common/window.h"

// The tournament's bracket, where the player enters and withdraws disciples.
class UI_Knockout : public Window {
 public:
  UI_Knockout();

  void OpenWindow();
};
