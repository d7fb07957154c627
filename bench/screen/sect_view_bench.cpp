#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "sim/record.h"
#include "support/installation.h"
#include "support/late_game.h"
#include "support/temp_dir.h"

namespace {

// One more line in the event record, up to its picture in the log, by the length of the record.
void AddRecordLine(benchmark::State& state) {
  const TempDir folder;
  LateGame(1, {.recordLines = static_cast<int>(state.range())});
  SaveInstallation(folder.Path());
  Driver game({.DataFolder = folder.Path()});
  game.Wait(4);
  game.Draw();
  int line = 0;
  for (auto _ : state) {
    GameLogic::Record(RecordType::SectAffairs, "弟子下山游历归来，修为提升了" + std::to_string(++line));
    game.Draw();
  }
}
BENCHMARK(AddRecordLine)->Arg(100)->Arg(20'000)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
