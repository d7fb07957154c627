#pragma once

#include "core/scheduler.h"
#include "design/game_define.h"
#include "engine/scene.h"

namespace Signals {

// Another second of running clock has passed, counted beside the world's ticks; before the auto-save.
inline Signal<> ClockSecondPassed;

}  // namespace Signals

namespace GameLogic {

// Keeps every press from the screen for `time` seconds.
void ShowUICover(float time);

}  // namespace GameLogic

// Drives the world from the frames of the game scene, and saves it every ten seconds.
class GameLoop : public Component {
 public:
  void Update(float frameTime) override;
  void OnApplicationPause() override;

 private:
  void CheckAutoSave();

  Interval second_{GameDefine::perWorldTime};
  Interval autoSave_{GameDefine::perAutoSaveTime};
};
