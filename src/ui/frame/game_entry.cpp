/*
 * Brings the player into the game scene and back out to the menu, each time behind the loading
 * cover. GameEntry::Start shows the cover, prepares icons and music, and leaves the rest to two
 * timers.
 */
#include "ui/frame/game_entry.h"

#include "design/icons.h"
#include "engine/assets.h"
#include "sim/game_start.h"
#include "sim/saving.h"
#include "state/player.h"
#include "ui/common/sound.h"
#include "ui/frame/header.h"
#include "ui/frame/small_windows.h"
#include "ui/world/world_map.h"

namespace {

constexpr float FirstEnterDelay = 0.5f;
constexpr float LoadingCoverTime = 1;

void CheckIcons() {
  for (const auto& icon : GameConfig::Icon) Assets::CheckPicture(icon.iconPath);
}

void CheckFirstEnter() {
  // A value of 1 skips the welcome.
  if (GameData::Player::FirstEnter == 1) return;
  Scene::Get<UI_Start>().OpenWindow();
  Scene::Get<Header>().OpenWindow_ChangeName();
  Scene::Get<WorldMap>().OpenWorldMap();
}

}  // namespace

void GameLogic::EnterMenu() {
  // Saved first, while the game is still entered.
  GameData::SaveNow();
  GameData::LeaveGame();
  GameUI()["loading"].Show();
  Scheduler::After(GameDefine::loadingTime, [] { Scene::Load("menu"); });
}

void GameEntry::Start() {
  const Node loading = GameUI()["loading"];
  loading.Show();
  CheckIcons();
  Settings::MusicInit();
  Settings::ChangeBackgroundMusic("music02");
  // The welcome opens at half a second, still hidden by the cover that lifts at one.
  Scheduler::After(FirstEnterDelay, CheckFirstEnter);
  Scheduler::After(LoadingCoverTime, [loading] { loading.Hide(); });
}
