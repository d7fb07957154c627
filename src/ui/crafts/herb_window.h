#pragma once

#include "sim/pending.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"
#include "ui/halls/post_panel.h"
#include "ui/halls/record_panel.h"

// The herb hall: its field, which is upgraded level by level, and the cauldron that turns herbs into pills.
class UI_Herb : public Window {
 public:
  UI_Herb();

  // Refuses until the policy is researched.
  void OpenWindow();

  void CloseWindow() override;
  void RefreshUI() override;

  // Ignored while a brew is in the cauldron.
  void HerbMake();

 private:
  void LoadField() const;
  void LoadUpgradeState() const;
  void LoadProduct() const;
  void LoadUpgradeList();
  void UpgradeHerb(int level);

  Node herbInfo_;
  Node productInfo_;
  Node ui_upgrade_;
  RowList upgradeList_;
  PostPanel posts_;
  RecordPanel record_;
  PendingResult brew_;
};
