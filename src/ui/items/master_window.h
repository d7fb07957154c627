#pragma once

#include "ui/common/name_input.h"
#include "ui/common/window.h"
#include "ui/disciples/person_rows.h"

// The sheet of the player's own sect master, whose age is nobody's business.
class UI_HeadInfo : public Window {
 public:
  UI_HeadInfo();

  void OpenWindow();
  void CloseWindow() override;
  void RefreshUI() override;

 private:
  void ChangeNpcName(const std::string& name);

  const Node curInfo_;
  PersonRows rows_;
  NameInput changeName_;
};
