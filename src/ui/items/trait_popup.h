#pragma once

#include "ui/common/window.h"

// What a trait of character does.
class UI_CharacterInfo : public Window {
 public:
  UI_CharacterInfo();

  // From a row that is tagged with a trait slot and its NPC, or by the trait itself.
  void OpenWindow(const Node& row);
  void OpenWindow3(int id);
};
