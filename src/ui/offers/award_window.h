#pragma once

#include "ui/common/window.h"

class UI_Award : public Window {
 public:
  UI_Award();

  void OpenWindow();
};
