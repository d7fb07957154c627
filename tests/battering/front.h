#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

// What a player faces: all that lies above the topmost veil.
struct Front {
  std::vector<Node> Controls;  // buttons, rows, sliders and the map, topmost first
  Node Veil;  // the window, tip or cover that keeps presses from the rest; empty if none does
  bool TakesText = false;
};

Front LookAtFront(const Node& root);

// Whether it is a button or a row, which must have a handler.
inline bool IsTappable(const Node& node) { return node.Has("tappable"); }

// A word for a driver script that leads to this very object, even among others of its name.
std::string AddressOf(const Node& node);

// Its path with "*" for each row, so that the rows of a list count as one control.
std::string KindOf(const Node& node);
