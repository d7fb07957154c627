#pragma once

#include "ui/common/window.h"

// Spirit stones for a review, once on a device.
class UI_Review : public Window {
 public:
  UI_Review();

  void OpenWindow();

 private:
  void LoadData() const;

  Node window_;
};
