#pragma once

#include <array>

#include "core/scheduler.h"
#include "engine/scene.h"

// Every button clicks.
class ClickSound : public Component {
 public:
  ClickSound();
};

// Sparks fly where a button was tapped.
class Click_Effect : public Component {
 public:
  Click_Effect();
};

// Dims `sprite` while `button` is pressed. With an `index` of -1 it stays dim.
void Touch2D(const Node& button, const Node& sprite, int index = 0);

// Sends the sect view's crane, cloud and boat on a new way every seven seconds.
class Plane_Script : public Component {
 public:
  Plane_Script();

  void Update(float frameTime) override;

 private:
  std::array<Node, 3> planes_;
  Interval timekeeping_{7};
};
