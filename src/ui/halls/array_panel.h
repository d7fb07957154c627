#pragma once

#include "engine/node.h"

// The protective array's card in the sect affairs: its strength, its upgrade and its repair.
class ArrayPanel {
 public:
  explicit ArrayPanel(const Node& panel);
  ArrayPanel(const ArrayPanel&) = delete;
  ArrayPanel& operator=(const ArrayPanel&) = delete;

  void RefreshZhenInfo() const;

 private:
  void RefreshStrength() const;
  void UpgradeZhen() const;
  void RepairZhen() const;

  Node zhenInfo_;
};
