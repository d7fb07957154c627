#include "ui/frame/boot.h"

#include "core/scheduler.h"
#include "state/save.h"
#include "ui/common/sound.h"

namespace {

constexpr float BootTime = 2.5f;

void EnterGame() {
  if (GameData::HasPlayed()) return Scene::Load("game");
  Settings::SoundOn(true);
  Settings::MusicOn(true);
  Settings::AutoSaveOn(true);
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot)
    GameData::SetSlotUsed(std::to_string(slot), false);
  Scene::Load("menu");
}

}  // namespace

void Loading::Start() { Scheduler::After(BootTime, EnterGame); }
