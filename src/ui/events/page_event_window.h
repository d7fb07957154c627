#pragma once

#include <string>

#include "ui/common/window.h"

// Tells the story of a lost page that was just found.
class UI_GodBookEvent : public Window {
 public:
  UI_GodBookEvent();

  void OpenWindow(const std::string& desc);
  void CloseWindow() override;
};
