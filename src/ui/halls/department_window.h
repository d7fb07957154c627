#pragma once

#include "ui/common/row_list.h"
#include "ui/common/window.h"
#include "ui/halls/affair_list.h"
#include "ui/halls/array_panel.h"
#include "ui/halls/record_panel.h"
#include "ui/halls/worldly_affairs.h"

// The sect's general affairs: disciples and their houses, the array, the agents, and the way to the outside
// and the worldly affairs.
class UI_Department : public Window {
 public:
  UI_Department();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void RefreshStudentInfo() const;
  void RefreshHouseInfo() const;
  void RefreshJournalists();
  void AddHouse();

  Node sheet_;
  RowList journalistList_;
  ArrayPanel array_;
  RecordPanel record_;
  AffairList affairs_;
  WorldlyAffairs worldly_;
};
