#pragma once

#include "ui/common/window.h"

// Gems for telling a friend, on each of a game's first days.
class UI_Share : public Window {
 public:
  UI_Share();

  void OpenWindow();
};
