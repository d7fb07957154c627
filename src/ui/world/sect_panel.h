#pragma once

#include "design/codes.h"
#include "ui/common/row_list.h"

// A rival's seat in the scene window: as much of the sect as the player's agents have found out, and what
// can be done about it.
class SectPanel {
 public:
  explicit SectPanel(const Node& panel);
  SectPanel(const SectPanel&) = delete;
  SectPanel& operator=(const SectPanel&) = delete;

  void Load(int school);
  void Refresh();

 private:
  void Attack();
  void Retreat();
  void Help();
  void RefreshRelations(bool known);

  const Node Info2;
  RowList relationList;
  int curSchoolId = None;
};
