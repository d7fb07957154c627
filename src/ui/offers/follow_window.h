#pragma once

#include "ui/common/window.h"

class UI_Focus : public Window {
 public:
  UI_Focus();

  void OpenWindow();
};
