#pragma once

#include "engine/scene.h"
#include "sim/game_tip.h"
#include "ui/messages/turn_queue.h"

// Draws the pop-ups for money and gems gained; a burst of them plays as a cascade.
class UI_Ani : public Component {
 public:
  UI_Ani();

 private:
  void PlayGetMoney(GainKind anitype, std::int64_t num, bool big);

  Node gains_;
  TurnQueue queue_{2, 0.5f};
};
