#pragma once

#include "design/codes.h"
#include "ui/common/window.h"

// What a buff does, how long it lasts and how high it is stacked.
class UI_BuffInfo : public Window {
 public:
  UI_BuffInfo();

  // From a row that is tagged with a row of GameData::Buff, or by that row itself.
  void OpenWindow(const Node& row) { OpenWindow2(row.Tag().ID); }
  void OpenWindow2(int Index);

  void RefreshUI() override;

 private:
  const Node info_;
  int buffId_ = None;
  int holder_ = None;
  BuffType buffPrefabId_ = BuffType_Injury;
};
