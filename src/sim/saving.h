#pragma once

#include "core/store.h"
#include "text/text.h"

// The occasions on which a game is saved. Each does nothing unless a game is loaded, and writes only to the
// slot that the game came from.
namespace GameData {

// Pays every pending result, then saves; true when the game is on disk. A failure is told to the player with
// its cause, and so is the first save that works again.
bool SaveNow();

// The periodic save. It never cuts an animation short: it waits until no result is pending.
void AutoSave();

// The save that the player asks for; it always says how it went.
void SaveGame();

// What the end of every frame puts on disk. With no game loaded that is a plain commit. While one is, a key
// of the device (a reward's mark, a day's draws, the carry-over gems) reaches the disk only with the slot, so
// a change to the store is saved with the game, once no result is pending; a game that would not load keeps
// it off the disk too. Rules need no save of their own for the keys that they write.
Store::Failure CommitFrame();

// The application is put away or closed: notes the time and saves. Resuming does nothing.
void OnApplicationPause(bool paused);

// Why the last save or commit failed, in the player's words.
TextId SaveFailureText();

// A commit failed: a line with its cause, unless a failure was told of in the last few seconds.
void TellCommitFailure();

// Notes the current UTC time under "LeaveGame_Time".
void SetLeaveGameTime();

}  // namespace GameData
