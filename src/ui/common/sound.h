#pragma once

#include <string_view>

// The player's three switches, and the sound that obeys them. They belong to the installation, not to a game.
namespace Settings {

bool IsSoundOn();
bool IsMusicOn();
bool IsAutoSaveOn();

void SoundOn(bool state);
void MusicOn(bool state);
void AutoSaveOn(bool state);

// Mutes the music unless its switch is on.
void MusicInit();

// "music01" for the map, "music02" for the sect, "battle".
void ChangeBackgroundMusic(std::string_view music);

}  // namespace Settings

namespace Sound {

inline constexpr std::string_view Click = "sound/click";
inline constexpr std::string_view Tip = "sound/tip";
inline constexpr std::string_view Reward = "sound/reward";
inline constexpr std::string_view Pill = "sound/pill";
inline constexpr std::string_view Equip = "sound/equip";
inline constexpr std::string_view Lesson = "sound/lesson";
inline constexpr std::string_view Inject = "sound/inject";  // loops while mana flows
inline constexpr std::string_view Fight[] = {"sound/pk_fight", "sound/pk_fight2", "sound/pk_fight3"};

// Both do nothing while the sound switch is off.
void Play(std::string_view effect);
void StartLoop(std::string_view effect);

void StopLoop();

}  // namespace Sound
