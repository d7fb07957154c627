/*
 * Spreads a number of random actions over several runs, each with its own folder and its own dice.
 * A run goes through sittings that take up the same folder again, with the clock moved in between.
 * What the player has reached is kept in a file there, carried from sitting to sitting and put
 * together at the end.
 */
#include <fmt/core.h>

#include <algorithm>

#include "battering/processes.h"
#include "battering/random_player.h"
#include "battering/saves.h"
#include "battering/trials.h"
#include "support/temp_dir.h"

namespace {

// A run is one data folder, played through a few sittings.
constexpr Age Ages[] = {Age::Late, Age::Middle, Age::Early, Age::ReadyToAscend, Age::Unplayed};
constexpr int FewestRuns = 3;
constexpr int LongestRun = 2500;
constexpr int LongestSitting = 1200;

// The device's clock may also have been put back.
constexpr int HoursAway[] = {0, 0, 1, 24, 24 * 40, -30};

void PlayRun(const TrialRequest& request, int run, int actions, const std::filesystem::path& folder,
             std::atomic<int>& done) {
  Dice dice(request.Seed * 1000 + run);
  // The first three runs, which are always played, take Late, Middle and Early, and the sixth
  // begins again with Late.
  const Age age = Ages[run % std::size(Ages)];
  Sitting::Plan plan{folder};
  PrepareDataFolder(plan.Data(), age, dice.Seed(), request.From);

  std::atomic<int>& played = SharedCounter();
  while (played < actions) {
    plan.Seed = dice.Seed();
    const int until = std::min(actions, played + dice.Between(LongestSitting / 4, LongestSitting));
    const bool endsWithoutWarning = dice.OneIn(3);
    const bool sound = Sitting::Hold(plan, [&](Sitting& sitting) {
      Reach reach;
      reach.Read(folder / "reach");
      RandomPlayer player(sitting, plan.Seed, reach);
      // The counters rise only after Act returns, so when a sitting fails, played + 1 is the
      // action that was under way.
      for (; played < until && !sitting.Game().QuitRequested(); ++played, ++done) player.Act();
      reach.Survey(sitting.Game().At(""));
      reach.Write(folder / "reach");
      if (!endsWithoutWarning) sitting.Do("pause");
    });
    if (!sound) {
      throw std::runtime_error(fmt::format("seed {}, run {} ({}), action {}\n", request.Seed, run,
                                           request.From.empty() ? NameOf(age) : request.From.string(),
                                           played + 1));
    }
    plan.HoursLater += dice.Pick(HoursAway);
  }
}

}  // namespace

bool TryRandomActions(const TrialRequest& request) {
  const TempDir temp;
  const auto folderOf = [&](int run) { return temp.Path() / std::to_string(run); };
  // Rounds up: 10001 actions make 5 runs. Below, (Count + run) / runs gives four of them 2000 and
  // the last 2001, which adds up to the full count.
  const int runs = std::max(FewestRuns, (request.Count + LongestRun - 1) / LongestRun);
  std::atomic<int>& done = SharedCounter();
  const int failures = RunTasks(runs, request.Jobs, [&](int run) {
    PlayRun(request, run, (request.Count + run) / runs, folderOf(run), done);
  });

  Reach reach;
  for (int run = 0; run < runs; ++run) reach.Read(folderOf(run) / "reach");
  reach.Print();
  fmt::print("{} actions in {} runs; {} runs failed.\n", done.load(), runs, failures);
  return failures == 0;
}
