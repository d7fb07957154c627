#pragma once

#include "ui/common/window.h"

// After the ascension: the way to the studio's other games.
class UI_NewGames : public Window {
 public:
  UI_NewGames();

  void OpenWindow();

  // Opens the studio's page in the browser, if the deployment names one.
  static void ShowNewGamePage();
};
