#pragma once

#include "ui/common/window.h"

class UI_NewGames : public Window {
 public:
  UI_NewGames();

  void OpenWindow();
};
