#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "screen/bench_game.h"
#include "ui/world/world_map.h"

namespace {

// The longest drawn frame while the map first opens, while the camera then crosses it, and while it opens
// again.
void WorldMapFrames(benchmark::State& state) {
  constexpr int Steps = 128;
  BenchGame game;
  for (auto _ : state) {
    Scene::Get<WorldMap>().OpenWorldMap();
    state.counters["opening_ms"] = game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
    double longest = 0;
    for (int step = 0; step <= Steps; ++step) {
      const float x = std::lerp(GameDefine::SceneMinPos[0], GameDefine::SceneMaxPos[0], 1.0f * step / Steps);
      game->At("Main Camera").SetNumber("centreX", x);
      longest = std::max(longest, game.PlayDrawn(1.0f / 64));
    }
    state.counters["panning_ms"] = longest;

    Scene::Get<WorldMap>().CloseWorldMap();
    game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
    Scene::Get<WorldMap>().OpenWorldMap();
    state.counters["reopening_ms"] = game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
  }
}
BENCHMARK(WorldMapFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
