#pragma once

#include "ui/common/window.h"

// What has been spent on this device, and the two disciples that it brings.
class UI_RechargeReward : public Window {
 public:
  UI_RechargeReward();

  void OpenWindow();
  void RefreshUI() override;

 private:
  void GetStudent(int index);

  Node window_;
};
