#include "ui/common/sound.h"

#include "core/store.h"
#include "engine/audio.h"
#include "state/device_keys.h"

namespace Settings {

bool IsSoundOn() { return Store::IsYes(DeviceKeys::SoundOn); }
bool IsMusicOn() { return Store::IsYes(DeviceKeys::MusicOn); }
bool IsAutoSaveOn() { return Store::IsYes(DeviceKeys::AutoSaveOn); }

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
