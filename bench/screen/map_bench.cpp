#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "screen/bench_game.h"
#include "support/temp_dir.h"
#include "ui/world/world_map.h"

namespace {

double OpenMap(BenchGame& game) {
  Scene::Get<WorldMap>().OpenWorldMap();
  return game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
}

// The longest drawn frame while the map first opens, while the camera then crosses it, and while it opens
// again. A new installation has only what the game's own record names and what the scenes hold from the start
// rendered ahead; a returning player has opened the map in a session before.
void WorldMapFrames(benchmark::State& state) {
  constexpr int Steps = 128;
  const TempDir pictures;
  if (state.range(0)) {
    BenchGame earlier({}, pictures.Path());
    OpenMap(earlier);
  }
  BenchGame game({}, pictures.Path());
  for (auto _ : state) {
    state.counters["opening_ms"] = OpenMap(game);
    double longest = 0;
    for (int step = 0; step <= Steps; ++step) {
      const float x = std::lerp(GameDefine::SceneMinPos[0], GameDefine::SceneMaxPos[0], 1.0f * step / Steps);
      game->At("Main Camera").SetNumber("centreX", x);
      longest = std::max(longest, game.PlayDrawn(1.0f / 64));
    }
    state.counters["panning_ms"] = longest;

    Scene::Get<WorldMap>().CloseWorldMap();
    game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
    state.counters["reopening_ms"] = OpenMap(game);
  }
}
BENCHMARK(WorldMapFrames)->ArgName("returning")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
