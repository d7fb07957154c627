#pragma once

#include "sim/draws.h"
#include "ui/common/window.h"

// The two draws, of an item and of a disciple, for gems or for a watched ad.
class UI_Mystery : public Window {
 public:
  UI_Mystery();

  void OpenWindow();

  // Plays a draw that has been paid for or earned, and then gives its outcome. The caller counts it.
  void Chou_Ani(DrawKind kind);
};
