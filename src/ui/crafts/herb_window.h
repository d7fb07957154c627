#pragma once

#include "ui/common/window.h"

class UI_Herb : public Window {
 public:
  UI_Herb();

  void OpenWindow();
};
