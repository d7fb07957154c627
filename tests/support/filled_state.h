#pragma once

// Replaces the state by a founded game in mid-play, written without the rules: a war, a world boss, a
// tournament, research, buffs and affairs. Row 0 is the player's master, rows 1 to 5 are the rivals' and row
// 6 is the boss. Needs at least 20 rows.
void FillState(int npcRows, int recordLines);
