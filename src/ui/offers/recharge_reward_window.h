#pragma once

#include "ui/common/window.h"

class UI_RechargeReward : public Window {
 public:
  UI_RechargeReward();

  void OpenWindow();
};
