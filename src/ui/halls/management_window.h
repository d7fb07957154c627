#pragma once

#include "ui/common/window.h"
#include "ui/halls/decree_panel.h"
#include "ui/halls/policy_list.h"
#include "ui/halls/post_panel.h"
#include "ui/halls/record_panel.h"
#include "ui/halls/research_panel.h"

// The main hall: the master and two elders, the research of policies, and the decree.
class UI_Management : public Window {
 public:
  UI_Management();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void LoadPolicy();
  void CancelStudy();

  Node sheet_;
  PostPanel posts_;
  ResearchPanel research_;
  RecordPanel record_;
  PolicyList policies_;
  DecreePanel decree_;
};
