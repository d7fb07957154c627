#pragma once

#include <string_view>

#include "design/codes.h"
#include "ui/common/name_input.h"
#include "ui/common/window.h"
#include "ui/disciples/person_rows.h"

// One person's sheet: in full and with the master's actions for the player's own people, in short for others.
// It follows deaths, pills and artefacts by their signals.
class UI_NpcInfo : public Window {
 public:
  UI_NpcInfo();

  void OpenWindow2(int Index);
  void CloseWindow() override;
  void RefreshUI() override;

  // Does nothing while the window is closed.
  void PlayEquipEffect() const;

 private:
  // The sheet: disciple_window.cpp.
  bool IsOurs() const;
  void LoadData();
  void ShowValues();
  void ShowOwnValues();
  void ShowMentoring() const;
  void ShowTeachButton() const;
  void PlayEffect(std::string_view effect, std::string_view sound) const;
  void ViewAnotherNpcInfo(bool left);

  // Its buttons: disciple_actions.cpp.
  void BindActions();
  void Teach();
  void Teach_New();
  void Teach_Normal();
  void ToVip();
  void SetInner(bool inner);
  void Fire() const;
  void Fire_();
  void ChangeNpcName(const std::string& name);
  void CallBackNpc();
  void ViewItem(int itemId) const;
  void OpenItemList(int itemtype) const;

  const Node info_;   // for the player's people
  const Node info2_;  // for everybody else
  PersonRows rows_;
  RowList stars_;
  NameInput nameInput_;
  int PId_ = None;
};
