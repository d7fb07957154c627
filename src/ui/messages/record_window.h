#pragma once

#include "state/player.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The newest hundred lines of one kind of the event record, as they stood when the window was opened.
class UI_Record : public Window {
 public:
  UI_Record();

  void Start() override;

  void OpenWindow(RecordType recordType);

 private:
  RowList record_list_;
};
