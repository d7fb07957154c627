#pragma once

#include <set>
#include <string>

#include "battering/dice.h"
#include "battering/reach.h"
#include "battering/sitting.h"

// Does anything at all to whatever is in front. It favours the controls that it has used least, so it
// works its way through a window before it closes it.
class RandomPlayer {
 public:
  RandomPlayer(Sitting& sitting, std::uint64_t seed, Reach& reach)
      : sitting_(sitting), dice_(seed), reach_(reach) {}

  // One gesture or one wait, and the checks after it.
  void Act();

 private:
  Node Choose();
  bool BringIntoReach(const Node& control);
  void Use(const Node& control);
  void Type();
  void PassTime();

  Sitting& sitting_;
  Dice dice_;
  Reach& reach_;
  std::set<std::string> windowsLeft_;
};
