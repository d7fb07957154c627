#pragma once

namespace GameLogic {

// One tick of the herb field, once it is unlocked: upkeep, growth, harvest and upgrade.
void CheckHerbField();

// Whether the herb field's button blinks: it has a head, and the sect can afford its next level.
bool HerbFieldWantsAttention();

}  // namespace GameLogic
