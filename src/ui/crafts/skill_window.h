#pragma once

#include "design/codes.h"
#include "ui/common/name_input.h"
#include "ui/common/window.h"

// One skill in detail: the sect's, to upgrade, replace or rename, or a person's, with the progress made.
// It closes by itself when the skill or the person is gone.
class UI_SkillInfo : public Window {
 public:
  UI_SkillInfo();

  // A person's skill. The row's tag is the skill slot and the PId.
  void OpenWindow(OptionData row);

  // A skill of the sect.
  void OpenWindow2(int skill);

  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void Open();
  void LoadSectSkill();
  void LoadPersonsSkill();
  void ShowSkill(int level, const std::string& effect) const;
  void Upgrade();
  void Replace() const;

  Node info_;
  NameInput changename_;
  int skillId_ = None;
  int PId_ = None;  // None for a skill of the sect
  int skillIndex_ = 0;
};
