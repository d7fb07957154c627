#pragma once

#include "ui/common/window.h"

class UI_Share : public Window {
 public:
  UI_Share();

  void OpenWindow();
};
