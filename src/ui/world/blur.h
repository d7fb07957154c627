#pragma once

#include "engine/scene.h"

namespace GameLogic {

// How many open windows carry the blur marker.
inline int OpenUICount = 0;

}  // namespace GameLogic

// Blurs the game view behind every window whose root has `blurs` set.
class UI_Blur : public Component {
 public:
  UI_Blur();

 private:
  void Count(bool opened);
  void DisableBlur() const;

  const Node camera_;
};
