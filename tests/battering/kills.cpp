#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "battering/processes.h"
#include "battering/random_player.h"
#include "battering/saves.h"
#include "battering/trials.h"
#include "core/store.h"
#include "design/game_define.h"
#include "state/save.h"
#include "support/invariants.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// One data folder suffers this many kills in a row.
constexpr int LongestChain = 10;

using Slots = std::array<std::size_t, GameDefine::MaxSaveIndex>;

// What the doomed game tells its killer: that it is about to commit these slots, or has come through a step.
struct Report {
  bool Committing = false;
  Slots Contents{};
};

int reportPipe = -1;

Slots DigestSlots() {
  Slots slots;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = DigestOf(std::to_string(slot));
  return slots;
}

void Send(const Report& report) {
  if (write(reportPipe, &report, sizeof report) != sizeof report) std::_Exit(EXIT_FAILURE);
}

// SQLite calls this for each database that it opens, so the game itself need not know that it is watched.
int WatchCommits(sqlite3* database, char**, const sqlite3_api_routines*) {
  const auto announce = [](void*) {
    Send({true, DigestSlots()});
    return 0;
  };
  sqlite3_commit_hook(database, announce, nullptr);
  return SQLITE_OK;
}

[[noreturn]] void PlayUntilKilled(const Sitting::Plan& plan) {
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
  Sitting sitting(plan);
  Reach reach;
  RandomPlayer player(sitting, plan.Seed, reach);
  for (Dice dice(plan.Seed);;) {
    Send({});
    player.Act();
    if (dice.OneIn(4)) sitting.Do(dice.OneIn(2) ? "pause" : "play 11");
  }
}

// What the disk may hold: the last commit that is known to be through, or the one that was under way.
struct Witness {
  void Hear(const Report& report) {
    saved = saving;
    if (report.Committing) saving = report.Contents;
  }

  Slots saved;
  Slots saving = saved;
};

Witness PlayAndKill(const Sitting::Plan& plan, const Slots& before, Dice& dice) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  reportPipe = ends[1];
  const pid_t game = StartChild([&] { PlayUntilKilled(plan); });
  close(ends[1]);

  Witness witness{before};
  Report report;
  const auto listen = [&] {
    const bool heard = read(ends[0], &report, sizeof report) == sizeof report;
    if (heard) witness.Hear(report);
    return heard;
  };
  // Left to chance alone, few kills would fall into a save.
  const bool aimed = !dice.OneIn(3);
  for (int reports = dice.Between(1, 60); listen() && (--reports > 0 || (aimed && !report.Committing));) {
  }
  std::this_thread::sleep_for(
      std::chrono::microseconds(dice.Between(0, 1 << dice.Between(6, aimed ? 13 : 17))));
  kill(game, SIGKILL);
  while (listen()) {
  }
  close(ends[0]);

  AwaitKilled(game);
  return witness;
}

void CheckSlots(const Witness& witness) {
  const Slots found = DigestSlots();
  if (found != witness.saved && found != witness.saving)
    throw std::runtime_error("the slots hold what was never saved, or not what was saved last");
  for (int index = 0; index < GameDefine::MaxSaveIndex; ++index) {
    const std::string slot = std::to_string(index);
    if (!GameData::IsSlotUsed(slot)) continue;
    Store::SetString("SaveIndex", slot);
    RestartGame();
    if (const std::string fault = FindBrokenInvariant(); !fault.empty())
      throw std::runtime_error(fmt::format("in slot {}, {}", slot, fault));
  }
}

// Returns whether the kill left a save half written.
bool KillOnce(const Sitting::Plan& plan, Dice& dice) {
  OpenStore(plan.Data());
  Store::SetString("SaveIndex", std::to_string(dice.Between(0, GameDefine::MaxSaveIndex - 1)));
  const Slots before = DigestSlots();
  CommitAndCloseStore();

  const Witness witness = PlayAndKill(plan, before, dice);
  const bool cutShort = witness.saved != witness.saving && exists(plan.Data() / "store.sqlite-journal");
  OpenStore(plan.Data());
  CheckSlots(witness);
  Store::Close();
  return cutShort;
}

}  // namespace

bool TryKills(const TrialRequest& request) {
  const int chains = (request.Count + LongestChain - 1) / LongestChain;
  std::atomic<int>& survived = SharedCounter();
  std::atomic<int>& inSaves = SharedCounter();
  const int failures = RunTasks(chains, request.Jobs, [&](int chain) {
    const TempDir temp;
    Dice dice(request.Seed * 1000 + chain);
    Sitting::Plan plan{temp.Path()};
    request.From.empty() ? PrepareThreeSlots(plan.Data(), dice.Seed())
                         : CopyDataFolder(request.From, plan.Data());
    for (int kills = (request.Count + chain) / chains; kills > 0; --kills, ++survived) {
      plan.Seed = dice.Seed();
      try {
        inSaves += KillOnce(plan, dice);
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("seed {}, chain {}: {}", request.Seed, chain, error.what()));
      }
    }
  });
  fmt::print("{} kills were survived, {} of them in the midst of a save; {} were not.\n", survived.load(),
             inSaves.load(), failures);
  return failures == 0;
}
