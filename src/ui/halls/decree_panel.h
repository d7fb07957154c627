#pragma once

#include "design/codes.h"
#include "ui/common/row_list.h"
#include "ui/halls/sub_panel.h"

// Words the master's decree: which pill, and up to which talent and realm.
class DecreePanel : public SubPanel {
 public:
  explicit DecreePanel(const Node& panel);

  // With no pill chosen, and the range as the player left it.
  void Open();

 private:
  void LoadLingInfo();
  void RefreshRange() const;
  void Ling_Action();

  RowList pills_;
  Node talent_;
  Node level_;
  int chosenPill_ = None;
};
