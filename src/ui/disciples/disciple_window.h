#pragma once

#include "ui/common/window.h"

// One person's sheet: in full and with the master's actions for the player's own people, in short for others.
// It follows Signals::NpcDied and Signals::PillTaken by itself.
class UI_NpcInfo : public Window {
 public:
  UI_NpcInfo();

  void OpenWindow2(int Index);

  // After an artefact was given or taken back. Both do nothing while the window is closed.
  void RefreshItem();
  void PlayEquipEffect();
};
