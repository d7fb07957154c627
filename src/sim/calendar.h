#pragma once

namespace GameLogic {

// Tick step: advances the running events, then starts those whose date has come.
void CheckEvent();

}  // namespace GameLogic
