#pragma once

#include "design/codes.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// Lists the skills of one SkillType that the sect does not have, to research one or to trade for one.
class UI_SelectSkill : public Window {
 public:
  UI_SelectSkill();

  void OpenWindow(int type) { OpenWindow_Replace(type, None); }
  void OpenWindow_Replace(int type, int replaceskill);

 private:
  void LoadData();
  void Select(int skill);

  RowList skilllist_;
  int skillType_ = SkillType::Main;
  int replaceId_ = None;  // None for a first research
};
