#pragma once

#include <functional>

#include "ui/common/row_list.h"

// A person's traits, buffs, skills and artefacts, as PersonRows.qml lays them out. A tap on a trait, a buff
// or a skill opens its detail.
class PersonRows {
 public:
  enum class Artefacts {
    FirstSlot,  // one row, even when the slot is empty
    Held,       // one row for each slot that has been filled since the last clearing
  };

  // `viewItem` gets the item of the artefact row that was tapped, or None for an empty slot.
  PersonRows(const Node& panel, Artefacts artefacts, std::function<void(int itemId)> viewItem);

  // Makes every row match the person's slots as they are now. Cheap enough for each refresh.
  void Show(int PId);
  void Clear();
  // Makes a row for every slot, so that a window made ahead fills its first person without making any.
  void Reserve();

 private:
  Artefacts artefacts_;
  RowList characterList_;
  RowList buffList_;
  RowList skillList_;
  RowList itemList_;
};
