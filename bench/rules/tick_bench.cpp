#include <benchmark/benchmark.h>

#include "core/scheduler.h"
#include "design/game_define.h"
#include "sim/rival_growth.h"
#include "sim/world_clock.h"
#include "state/world.h"
#include "support/late_game.h"

namespace {

// A frame in which the world ticks. Budget: 100 µs, and a long history may cost at most twice a short one.
void LateGameTick(benchmark::State& state, History history) {
  int seed = 0;
  LateGame(++seed, history);
  for (auto _ : state) {
    Scheduler::Advance(GameDefine::perWorldTime);
    GameLogic::Update(GameDefine::perWorldTime);

    // A fresh world before the rivals grow, which is measured by itself.
    if (GameData::World::Time == std::array{604, GameData::World::TicksPerYear}) {
      state.PauseTiming();
      LateGame(++seed, history);
      state.ResumeTiming();
    }
  }
}
BENCHMARK_CAPTURE(LateGameTick, LongHistory, History{})->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LateGameTick, ShortHistory, History{.recordLines = 100, .oldAffairs = 0})
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// Budget: 4 ms.
void RivalGrowth(benchmark::State& state) {
  LateGame();
  for (auto _ : state) GameLogic::SchoolPowerIncrease();
}
BENCHMARK(RivalGrowth)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
