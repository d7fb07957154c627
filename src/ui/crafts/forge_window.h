#pragma once

#include "ui/common/window.h"

class UI_WeaponMaker : public Window {
 public:
  UI_WeaponMaker();

  void OpenWindow();
};
