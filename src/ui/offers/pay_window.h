#pragma once

#include "ui/common/window.h"

class UI_Pay : public Window {
 public:
  UI_Pay();

  void OpenWindow();
};
