#pragma once

#include <vector>

#include "engine/scene.h"

// The painted world with its twelve sites and the player's people on their way between them. It binds the
// header's "btn_world" and "btn_school" itself.
class WorldMap : public Component {
 public:
  WorldMap();

  bool IsOpen() const { return World.IsShown(); }
  void OpenWorldMap();
  void CloseWorldMap();

  void RefreshScene() const;

 private:
  const Node World;
};
