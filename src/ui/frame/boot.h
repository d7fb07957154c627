#pragma once

#include "engine/scene.h"

// The boot scene: after a moment it leads to the title on the first run, and into the game ever after.
class Loading : public Component {
 public:
  void Start() override;
  void Update(float frameTime) override;
};
