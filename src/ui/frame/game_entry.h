#pragma once

#include "engine/scene.h"

namespace GameLogic {

// Saves, and leaves for the title scene behind the loading cover.
void EnterMenu();

}  // namespace GameLogic

// The first second of the game scene: the loading cover, the icons, the music, and a new game's welcome.
class GameEntry : public Component {
 public:
  void Start() override;
};
