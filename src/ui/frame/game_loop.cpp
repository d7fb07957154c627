#include "ui/frame/game_loop.h"

#include "sim/saving.h"
#include "sim/world_clock.h"

void GameLoop::Update(float frameTime) { GameLogic::Update(frameTime); }

void GameLoop::OnApplicationPause() { GameData::OnApplicationPause(true); }
