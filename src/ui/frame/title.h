#pragma once

#include <string>

#include "design/codes.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The title scene: it only chooses a slot, which the game scene then continues or starts afresh.
class Menu : public Component {
 public:
  void Start() override;

  void GameStartBySaveIndex(int slot);

  // Counts the tap; the sixth in a row on one slot starts a new game there.
  void Click_DeleteSave(int slot);

 private:
  // `anew` replaces what the slot holds: only the six taps ask for that.
  void GameStart(int slot, bool anew = false);

  int confirmCount_ = 0;
  int curSaveIndex_ = None;
};

// The list of the three save slots.
class UI_Save : public Window {
 public:
  UI_Save();

  void OpenWindow();

 private:
  RowList rows_;
};
