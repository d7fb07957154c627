#pragma once

#include "ui/common/window.h"

// The storehouse. One tap shows an item; a double tap gives, dismantles or presents it.
class UI_Items : public Window {
 public:
  UI_Items();

  // To give an ItemType::Artefact or an ItemType::Pill to one of the player's people.
  void OpenWindow(int itemType, int pid);
  void OpenWindow_Recover();
  void OpenWindow_All();
  void OpenWindow_SchoolGift(int school);
};
