#pragma once

#include "ui/common/window.h"

// Chooses the disciples who enter the dreamland.
class UI_SchoolDreamland : public Window {
 public:
  UI_SchoolDreamland();

  void OpenWindow();
};
