#pragma once

#include "ui/common/window.h"

// The story of the ascension. Play goes on after it.
class UI_Over : public Window {
 public:
  UI_Over();

  void OpenWindow(int school);
};
