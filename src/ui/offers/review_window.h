#pragma once

#include "ui/common/window.h"

class UI_Review : public Window {
 public:
  UI_Review();

  void OpenWindow();
};
