#pragma once

#include "ui/common/window.h"

class UI_SkillInfo : public Window {
 public:
  UI_SkillInfo();

  // A person's skill. The row's tag is the skill slot and the PId.
  void OpenWindow(OptionData row);

  // A skill of the sect.
  void OpenWindow2(int skill);
};
