#pragma once

#include <array>

#include "ui/common/row_list.h"
#include "ui/common/window.h"

// Chooses the disciples who enter the dreamland. A chosen one is taken from its studies at once, and goes
// back to them if the window closes without a start.
class UI_SchoolDreamland : public Window {
 public:
  UI_SchoolDreamland();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void ClickNpc(int slot);
  void SelectNpc(int pId);
  void StartEvent();

  RowList slots_;
  std::array<int, GameDefine::SchoolDreamland_NpcCount> List_NpcId{};
  int selectIndex = 0;
};
