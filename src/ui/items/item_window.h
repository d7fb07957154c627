#pragma once

#include "design/items.h"
#include "ui/common/window.h"

// One item in detail. From here an artefact is taken back, a recipe learned and a treasure opened.
class UI_ItemInfo : public Window {
 public:
  UI_ItemInfo();

  // An artefact that somebody holds, or an item as such. Both ignore a negative item, such as a currency.
  void OpenWindow(int Index, int pid);
  void OpenWindow_T(int Index) { OpenWindow(Index, None); }

 private:
  void LoadArtefact(const GameConfig::ItemRow& item) const;
  void LoadOther(const GameConfig::ItemRow& item) const;
  bool IsHolderOurs() const;
  int Stock() const;

  void GetBack();
  void GetBack_();
  void Use(int count);

  const Node artefactPanel_;
  const Node otherPanel_;
  int itemIndex_ = None;
  int PId_ = None;  // the holder
};
