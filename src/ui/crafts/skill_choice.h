#pragma once

#include "ui/common/window.h"

class UI_SelectSkill : public Window {
 public:
  UI_SelectSkill();

  // Lists the skills of one SkillType that the sect could take up.
  void OpenWindow(int type);
};
