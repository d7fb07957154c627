#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/store.h"
#include "design/game_define.h"
#include "engine/qt/qml_bridge.h"
#include "screen/bench_game.h"
#include "sim/record.h"
#include "state/player.h"
#include "state/save.h"

namespace {

// The frame in which the world ticks, with all that the main screen makes of it but its picture. Budget 1 ms.
void TickWithMainScreen(benchmark::State& state) {
  BenchGame game;
  Store::SetYes("AutoSaveOn", false);
  for (auto _ : state) {
    game->Frame(GameDefine::perWorldTime);
    state.PauseTiming();
    game.CloseWindows();
    state.ResumeTiming();
  }
}
BENCHMARK(TickWithMainScreen)->Iterations(500)->Unit(benchmark::kMillisecond);

// A step of the beat on the sect view left alone: the frame and its drawing, which the idle game pays eight
// times a second. With `rest:1` the beat's rest comes between two steps, as in the idle game: the processor
// has idled and Qt's own animations have moved on meanwhile, so that a step costs several times one taken
// straight after the last.
void SectViewBeat(benchmark::State& state) {
  BenchGame game;
  Store::SetYes("AutoSaveOn", false);
  const std::chrono::duration<double> rest(state.range(0) ? 1.0 / QmlBridge::BeatsPerSecond : 0);
  for (auto _ : state) {
    game->Frame(1.0f / QmlBridge::BeatsPerSecond);
    game->Draw();
    state.PauseTiming();
    game->CloseTips();
    std::this_thread::sleep_for(rest);
    state.ResumeTiming();
  }
}
BENCHMARK(SectViewBeat)->ArgName("rest")->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(SectViewBeat)->ArgName("rest")->Arg(1)->Iterations(120)->Unit(benchmark::kMillisecond);

// A save after the ten seconds between two auto-saves, until it is on disk. Budget: 16 ms.
void Save(benchmark::State& state) {
  BenchGame game;
  Store::SetYes("AutoSaveOn", false);
  for (auto _ : state) {
    state.PauseTiming();
    game->Play(10);
    state.ResumeTiming();
    if (!GameData::Save()) return state.SkipWithError("The save failed.");
  }
}
BENCHMARK(Save)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

// One more line in the event record, up to its picture in the log. The record's length must not matter.
void AddRecordLine(benchmark::State& state) {
  const auto line = [](int number) { return "弟子下山游历归来，修为提升了" + std::to_string(number); };
  BenchGame game([&] {
    GameData::Player::EventRecord.assign(state.range(), line(0));
    GameData::Player::EventRecordType.assign(state.range(), RecordType::SectAffairs);
  });
  int added = 0;
  for (auto _ : state) {
    GameLogic::Record(RecordType::SectAffairs, line(++added));
    game->Draw();
  }
}
BENCHMARK(AddRecordLine)->Arg(100)->Arg(20'000)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
