#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"

// Sound, by resource path ("sound/click"). Without a device, or until TurnOn, all of it is silent.
namespace Audio {

void TurnOn();
void TurnOff();

// Effects overlap, also with themselves.
void PlayEffect(std::string_view path);

// An effect that repeats until it is stopped or its scene ends.
void StartLoop(std::string_view path);
void StopLoops();

// The music repeats, and goes on across scenes. Asking for the piece that plays does not restart it.
void PlayMusic(std::string_view path);
const std::string& Music();
void MuteMusic(bool muted);
bool IsMusicMuted();

}  // namespace Audio

namespace Signals {

// An effect or a loop was started, whether or not a device plays it.
inline Signal<std::string_view> SoundPlayed;

}  // namespace Signals
