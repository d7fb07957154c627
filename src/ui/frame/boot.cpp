#include "ui/frame/boot.h"

#include "core/scheduler.h"
#include "engine/fonts.h"
#include "state/save.h"
#include "ui/common/sound.h"

namespace {

constexpr float BootTime = 2.5f;

// Of each frame of the wait, for the glyphs of the game's texts; the rest is for the loading animation.
constexpr double GlyphMilliseconds = 6;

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

void Loading::Update(float /*frameTime*/) { Fonts::LoadGlyphsAhead(GlyphMilliseconds); }
