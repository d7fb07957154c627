#pragma once

#include <set>
#include <vector>

#include "engine/qt/look.h"

class PlacementRecord;

// What the worker renders ahead for one density: the record, then the families, in the order of how likely
// they are to be shown, until their share of the folder. Past it, the rest would push out what the other
// density shows. What a scene asks for now is rendered whatever the share.
class AheadPass {
 public:
  explicit AheadPass(qint64 share) : share_(share) {}

  // The placements of a new pass, at a new density or in a new run.
  std::vector<Placement> Start(const PlacementRecord& record);

  bool HasRoom() const { return spent_ <= share_; }
  void Rendered(qint64 bytes) { spent_ += bytes; }

 private:
  const qint64 share_;
  qint64 spent_ = 0;
};

// Of the paintings that a scene reads ahead, the looks at the density that are kept unpacked: the largest
// first, within a bound that grows with the density.
std::set<Look> PaintingsToReadAhead(const std::vector<Placement>& paintings, qreal density);
