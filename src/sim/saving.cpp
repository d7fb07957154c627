#include "sim/saving.h"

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

// Seconds between two warnings while saving keeps failing.
constexpr double WarningPeriod = 300;

double nextWarning = 0;

bool PayAndSave() {
  PendingResult::PayAll();
  const bool saved = Save();
  if (saved) nextWarning = 0;
  return saved;
}

// A tip and not a line: the player of an idle game is seldom looking.
void WarnOfFailure() {
  if (Scheduler::Now() < nextWarning) return;
  nextWarning = Scheduler::Now() + WarningPeriod;
  GameTip::SystemTip_Normal(Notice::SaveFailed);
}

}  // namespace

bool SaveNow() {
  if (!IsGameLoaded()) return false;
  const bool saved = PayAndSave();
  if (!saved) WarnOfFailure();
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
  if (!failure) nextWarning = 0;
  return failure;
}

void SaveGame() {
  if (!IsGameLoaded()) return;
  GameTip::SystemMsg(PayAndSave() ? TextId(Msg::Saved) : Notice::SaveFailed);
}

void OnApplicationPause(bool paused) {
  if (!paused || !IsGameLoaded()) return;
  SetLeaveGameTime();
  SaveNow();
}

void SetLeaveGameTime() { Store::SetString(DeviceKeys::LeaveGameTime, Clock::UtcText()); }

}  // namespace GameData
