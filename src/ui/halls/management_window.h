#pragma once

#include "ui/common/window.h"
#include "ui/halls/post_panel.h"
#include "ui/halls/record_panel.h"
#include "ui/halls/research_panel.h"

class UI_Management : public Window {
 public:
  UI_Management();

  void OpenWindow();

 private:
  PostPanel posts_{thisUI["window/img_back"], Department::MainHall};
  RecordPanel record_{thisUI["window/img_back/record"], RecordType::MainHall};
  ResearchPanel research_{thisUI["window/img_back"], AdMark_PolicyResearch, [] {}};
};
