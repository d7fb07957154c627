#pragma once

#include <optional>

#include "design/codes.h"
#include "ui/common/row_list.h"
#include "ui/common/window.h"

// The storehouse. One tap shows an item; a double tap gives, dismantles or presents it.
class UI_Items : public Window {
 public:
  UI_Items();

  // To give an ItemType::Artefact or an ItemType::Pill to one of the player's people.
  void OpenWindow(int itemType, int pid);
  void OpenWindow_Recover();
  void OpenWindow_All();
  void OpenWindow_SchoolGift(int school);

  void CloseWindow() override;
  void Update(float frameTime) override;

 private:
  enum class Mode { Give, Dismantle, Browse, Gift };

  void Open(Mode openType, int itemType);
  void LoadData();
  bool IsListed(int itemId) const;

  void SelectItem(int itemId);
  void OpenItemInfo();
  void ActOnSelection();
  void GiveItem();
  void GivePill();
  bool GiveArtefact();

  RowList itemList_;
  Mode openType_ = Mode::Give;
  int itemType_ = None;  // None lists every type
  int selectItem_ = None;
  int PId_ = None;  // the receiver; None once dead
  int schoolId_ = None;
  std::optional<float> sinceFirstTap_;  // while a second tap may still follow
};
