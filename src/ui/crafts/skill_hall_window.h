#pragma once

#include "ui/common/window.h"

class UI_Skill : public Window {
 public:
  UI_Skill();

  void OpenWindow();
};
