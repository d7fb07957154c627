#pragma once

#include <QDir>
#include <QString>

#include <set>
#include <vector>

#include "engine/qt/look.h"

// The record of every picture shown, by its placement, in the folder beside the renders: what a later run
// renders ahead. The game comes with one of its own, the seed, which also names the families.
class PlacementRecord {
 public:
  PlacementRecord(QDir game, const QString& folder);

  // The seed first, then what this installation has shown.
  void Read(const QString& seed);

  // A placement shown now, kept for the next runs.
  void Note(const Placement& placement);

  const std::set<Placement>& Placements() const { return placements_; }
  // The drawings of the seed's families at the looks that it shows for several of them, which it lacks.
  const std::vector<Placement>& Relatives() const { return relatives_; }

 private:
  const QDir game_;
  const QString file_;
  std::set<Placement> placements_;
  std::vector<Placement> relatives_;
};
