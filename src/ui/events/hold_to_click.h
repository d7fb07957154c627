#pragma once

#include <functional>

#include "engine/node.h"

// A button that clicks by itself for as long as it is held, with sparks, a hum and a turning circle.
class HoldToClick {
 public:
  struct Parts {
    Node button;
    Node effect;    // shown at the first press; holds the particles "fx"
    Node animator;  // has the flag "study"
  };

  // `click` says whether it counted. Only one that did starts the cool-down anew.
  HoldToClick(Parts parts, float coolDown, std::function<bool()> click);
  HoldToClick(const HoldToClick&) = delete;
  HoldToClick& operator=(const HoldToClick&) = delete;
  ~HoldToClick();

  void Update(float frameTime);
  void PointerUp() { Hold(false); }

  // Lets go, and puts the effect away: for opening and closing the window.
  void Reset();

 private:
  void Hold(bool held);

  Parts parts_;
  float coolDown_;
  std::function<bool()> click_;
  bool autoclick = false;
  float timekeeping_click = 0;
};
