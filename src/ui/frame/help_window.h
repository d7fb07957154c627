#pragma once

#include "text/text.h"
#include "ui/common/window.h"

// Shows one longer text of the string table, for whichever help button was tapped.
class UI_GameHelp : public Window {
 public:
  UI_GameHelp() : Window("ui_gamehelp") {}

  // A negative id shows the previous text again.
  void OpenWindow(TextId stringId);
};
