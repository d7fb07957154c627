#pragma once

#include "ui/common/window.h"

// The ladder of sea monsters.
class UI_Kun : public Window {
 public:
  UI_Kun();

  void OpenWindow();
};
