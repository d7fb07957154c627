#pragma once

namespace GameLogic {

// One tick of the herb field, once it is unlocked: upkeep, growth, harvest and upgrade.
void CheckHerbField();

// Whether the herb field's button blinks: it has a head, and the sect can afford its next level.
bool HerbFieldWantsAttention();

// Pays for the upgrade to that level and starts it, or says why not and returns false.
bool UpgradeHerb(int level);

// Puts all whole batches of the field's herb into the cauldron, or says why not and returns false.
bool StartBrewing();

// Pays out the pills. `level` is the field's level when the brew began; it may have risen since.
void FinishBrewing(int level);

}  // namespace GameLogic
