#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/codes.h"

// The three save slots. A slot is named by its text, "0", "1" or "2".
namespace GameData {

// The slot being played.
inline std::string SaveIndex = "0";

// Writes the game into the slot SaveIndex and puts it on disk, whole or not at all, together with every other
// change to the store since the last commit. True once it is there. A game that would not load again is not
// written, so that it cannot cost the player the last good save; of the changes, only the player's own
// choices of the device are put on disk then.
bool Save();

// The same, saying what went wrong.
std::optional<std::string> TrySave();
// Whether the last save was refused because the running game would not load again, rather than because of
// the store.
bool LastSaveFoundDamage();

// Takes over the game of a slot and makes that slot the one being played. A damaged slot is refused: the
// running game, SaveIndex and the slot then stay as they were. What is not saved is the caller's to rebuild.
[[nodiscard]] bool Load(std::string_view slot);

// What is wrong with a slot, as a sentence that names the key; nothing when it would load.
std::optional<std::string> FindSlotDamage(std::string_view slot);

// The same for the running game, its columns' lengths included.
std::optional<std::string> FindDamage();

// The keys that a slot may hold, in the order in which they are written.
std::vector<std::string> SlotKeys(std::string_view slot);

// Whether any key of the slot is in the store: a game, sound or damaged, that only the player's six taps on
// the title may replace.
bool HoldsGame(std::string_view slot);

// A slot's flag is "yes" or "no". It follows what the slot holds and decides nothing: a flag can be damaged
// like any other key, and a game must not be lost to it.
bool IsSlotUsed(std::string_view slot);
bool IsSlotFree(std::string_view slot);
void SetSlotUsed(std::string_view slot, bool used);

// The slot that the game scene opens on: the title's last choice, which need not name a slot at all.
std::string ChosenSlot();
void ChooseSlot(std::string_view slot);

// Whether this installation has ever created a game: its mark says so, or a slot holds one.
bool HasPlayed();
void NoteFirstGame();

// What the title's list shows of a slot.
struct SlotSummary {
  std::string Name;
  int Power = 0;
  int MainSkill = None;  // the first main skill researched
  int SceneId = None;    // the seat
};

// Reads it without loading the slot. Whatever is damaged keeps its default.
SlotSummary SummarizeSlot(std::string_view slot);

}  // namespace GameData
