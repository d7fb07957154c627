#pragma once

#include "ui/common/window.h"

class UI_Department : public Window {
 public:
  UI_Department();

  void OpenWindow();
};
