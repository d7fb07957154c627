#pragma once

#include "engine/scene.h"

// Drives the world from the frames of the game scene.
class GameLoop : public Component {
 public:
  void Update(float frameTime) override;
  void OnApplicationPause() override;
};
