#pragma once

#include "ui/common/window.h"

// The spirit pool, where one disciple cultivates for as long as the player holds the button.
class UI_CloseStudy : public Window {
 public:
  UI_CloseStudy();

  void OpenWindow();
};
