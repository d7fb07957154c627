#include "ui/frame/game_loop.h"

#include "sim/saving.h"
#include "sim/world_clock.h"
#include "ui/common/sound.h"
#include "ui/common/window.h"

void GameLogic::ShowUICover(float time) {
  const Node cover = GameUI()["ui_cover"];
  cover.Show();
  Scheduler::After(time, [cover] { cover.Hide(); });
}

void GameLoop::Update(float frameTime) {
  // A tick that opens a tip stops the clock, but its own second has passed all the same.
  const bool running = GameLogic::TimeGo;
  GameLogic::Update(frameTime);
  if (!running || !second_.Elapsed(frameTime)) return;
  Signals::ClockSecondPassed();
  CheckAutoSave();
}

void GameLoop::OnApplicationPause() { GameData::OnApplicationPause(true); }

void GameLoop::CheckAutoSave() {
  if (autoSave_.Elapsed(1) && Settings::IsAutoSaveOn()) GameData::AutoSave();
}
