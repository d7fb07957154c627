#pragma once

#include "ui/common/window.h"

// The sheet of the player's own sect master.
class UI_HeadInfo : public Window {
 public:
  UI_HeadInfo();

  void OpenWindow();
};
