#pragma once

#include "sim/battle.h"
#include "ui/common/window.h"

// Shows the battles that the player's people are in, and lets the player break one off. Closed while they
// last, it comes back through "btn_battle".
class BattleList : public Window {
 public:
  BattleList();

  void OpenBattleUI() const;
  void CloseWindow() override;

 private:
  void AddEntry(const Battle& battle);
  void ShowExchange(const Battle& battle) const;
  void RemoveEntry(const Battle& battle);
  void CountEntries(int change);

  const Node grid_;
  const Node button_;
  int entries_ = 0;
};
