#pragma once

#include "design/codes.h"
#include "ui/common/window.h"

// One item in detail. From here an artefact is taken back, a recipe learned and a treasure opened.
class UI_ItemInfo : public Window {
 public:
  UI_ItemInfo();

  // An artefact that somebody holds, or an item as such. Both ignore a negative item, such as a currency.
  void OpenWindow(int Index, int pid);
  void OpenWindow_T(int Index) { OpenWindow(Index, None); }
};
