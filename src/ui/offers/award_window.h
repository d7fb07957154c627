#pragma once

#include "ui/common/window.h"

// Gems for an ad: the player watches first and claims afterwards. The music rests while it is open.
class UI_Award : public Window {
 public:
  UI_Award();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

  // The ad has been watched.
  void RefreshADAwardUI();

 private:
  Node window_;
  Node choice_;
};
