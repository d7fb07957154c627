// Memory must stay flat. Each benchmark first does its round often enough to fill every cache.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "screen/bench_game.h"

namespace {

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The same step warms up and is measured, so what it captures, such as a running index, carries on
// from one to the other.
void ReportGrowth(benchmark::State& state, int warmUps, const std::function<void()>& step) {
  for (int i = 0; i < warmUps; ++i) step();
  state.counters["before_MB"] = HeapMegabytes();
  for (auto _ : state) step();
  state.counters["after_MB"] = HeapMegabytes();
}

void HeapOverWindowOpenings(benchmark::State& state) {
  std::vector<TourStop> stops = WindowStops();
  // A stop with Prepare needs its game altered before the session starts, but here one session
  // serves all the stops.
  std::erase_if(stops, [](const TourStop& stop) { return stop.Prepare || stop.Name.starts_with("world-t"); });
  BenchGame game;
  std::size_t opened = 0;
  ReportGrowth(state, 4 * static_cast<int>(stops.size()), [&] {
    const TourStop& stop = stops[opened++ % stops.size()];
    if (stop.Setup) stop.Setup();
    stop.Open();
    game.PlayDrawn(1.0f / 64);
    game.CloseWindows();
  });
}
BENCHMARK(HeapOverWindowOpenings)->Iterations(1000)->Unit(benchmark::kMillisecond);

void HeapOverSceneChanges(benchmark::State& state) {
  BenchGame game;
  ReportGrowth(state, 4, [&] {
    // Each step changes to the other scene. The 4 warm-ups and the 50 measured steps are both
    // even, so both readings fall in the scene where the session began.
    Scene::Load(Scene::Name() == "game" ? "menu" : "game");
    game.PlayDrawn(2.0f / 64);
  });
}
BENCHMARK(HeapOverSceneChanges)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
