#include "ui/common/sound.h"

#include "core/store.h"
#include "engine/audio.h"
#include "state/device_keys.h"

namespace Settings {
namespace {

// Only the player's "no" turns a switch off: a damaged key must not silence the game or stop its saves.
bool IsOn(std::string_view key) { return Store::GetString(key) != "no"; }

}  // namespace

bool IsSoundOn() { return IsOn(DeviceKeys::SoundOn); }
bool IsMusicOn() { return IsOn(DeviceKeys::MusicOn); }
bool IsAutoSaveOn() { return IsOn(DeviceKeys::AutoSaveOn); }

void SoundOn(bool state) { Store::SetYes(DeviceKeys::SoundOn, state); }

void MusicOn(bool state) {
  Store::SetYes(DeviceKeys::MusicOn, state);
  MusicInit();
}

void AutoSaveOn(bool state) { Store::SetYes(DeviceKeys::AutoSaveOn, state); }

void MusicInit() { Audio::MuteMusic(!IsMusicOn()); }

void ChangeBackgroundMusic(std::string_view music) { Audio::PlayMusic("sound/" + std::string(music)); }

}  // namespace Settings

namespace Sound {

void Play(std::string_view effect) {
  if (Settings::IsSoundOn()) Audio::PlayEffect(effect);
}

void StartLoop(std::string_view effect) {
  if (Settings::IsSoundOn()) Audio::StartLoop(effect);
}

void StopLoop() { Audio::StopLoops(); }

}  // namespace Sound
