#pragma once

#include "ui/common/window.h"

// The pages of the god book: their worth, the space inside them, and the ascension.
class UI_GodBook : public Window {
 public:
  UI_GodBook();

  void OpenWindow();
};
