#pragma once

#include "ui/common/window.h"

// The story with which a new game opens.
class UI_Start : public Window {
 public:
  UI_Start();

  void OpenWindow() { thisUI.Show(); }
};

// Explains the sect panel.
class UI_LookSelf : public Window {
 public:
  UI_LookSelf() : Window("ui_lookself") {}

  void OpenWindow() { thisUI.Show(); }
};

// Asks before the game is left for the title, where a new one can be started.
class LeaveWindow : public Window {
 public:
  LeaveWindow();

  void OpenWindow() { thisUI.Show(); }
};
