#include "sim/saving.h"

#include <optional>
#include <utility>

#include "core/clock.h"
#include "core/scheduler.h"
#include "core/store.h"
#include "sim/game_start.h"
#include "sim/game_tip.h"
#include "sim/pending.h"
#include "state/device_keys.h"
#include "state/save.h"

namespace GameData {
namespace {

// Seconds within which a save and the frame's commit that fail, each tried every ten seconds, are one
// failure to the player.
constexpr double SameFailure = 5;

// The cause that the player was last told of, while saves fail, and when.
std::optional<Store::Cause> toldCause;
double lastTold = -SameFailure;

bool PayAndSave() {
  PendingResult::PayAll();
  return Save();
}

// A tip and not a line when saves start to fail, or fail for another cause: the player of an idle game is
// seldom looking. While they go on failing, each failure is a line, so that it is never hidden.
void WarnOfFailure() {
  if (std::exchange(toldCause, Store::LastCause()) != Store::LastCause()) {
    lastTold = Scheduler::Now();
    return GameTip::SystemTip_Normal(SaveFailureText());
  }
  TellCommitFailure();
}

// The first save that works after failures says so.
void NoteSaved() {
  if (std::exchange(toldCause, std::nullopt)) GameTip::SystemMsg(Msg::Saved);
}

}  // namespace

bool SaveNow() {
  if (!IsGameLoaded()) return false;
  const bool saved = PayAndSave();
  if (saved) {
    NoteSaved();
  } else {
    WarnOfFailure();
  }
  return saved;
}

void AutoSave() {
  if (PendingResult::AnyWaiting()) return Scheduler::After(0, AutoSave);
  SaveNow();
}

Store::Failure CommitFrame() {
  if (!IsGameLoaded()) return Store::Commit();
  if (!Store::HasUncommitted() || PendingResult::AnyWaiting()) return std::nullopt;
  Store::Failure failure = TrySave();
  if (!failure) NoteSaved();
  return failure;
}

void SaveGame() {
  if (!IsGameLoaded()) return;
  const bool saved = PayAndSave();
  if (saved) toldCause.reset();
  GameTip::SystemMsg(saved ? TextId(Msg::Saved) : SaveFailureText());
}

void OnApplicationPause(bool paused) {
  if (!paused || !IsGameLoaded()) return;
  SetLeaveGameTime();
  SaveNow();
}

TextId SaveFailureText() {
  // No retry mends a game that would not load again: the player is told so, and not of a passing fault.
  if (LastSaveFoundDamage()) return Notice::SaveRefusedDamaged;
  switch (Store::LastCause()) {
    case Store::Cause::NoSpace: return Notice::SaveFailedNoSpace;
    case Store::Cause::ReadOnly:
      return Store::LastPlaceIsTheFolder() ? Notice::SaveFailedFolderReadOnly : Notice::SaveFailedReadOnly;
    case Store::Cause::Immutable:
      return Store::LastPlaceIsTheFolder() ? Notice::SaveFailedFolderImmutable : Notice::SaveFailedImmutable;
    case Store::Cause::Busy: return Notice::SaveFailedBusy;
    case Store::Cause::Replaced: return Notice::SaveFailedReplaced;
    default: return Notice::SaveFailed;
  }
}

void TellCommitFailure() {
  if (Scheduler::Now() - lastTold < SameFailure) return;
  lastTold = Scheduler::Now();
  GameTip::SystemMsg(SaveFailureText());
}

void SetLeaveGameTime() { Store::SetString(DeviceKeys::LeaveGameTime, Clock::UtcText()); }

}  // namespace GameData
