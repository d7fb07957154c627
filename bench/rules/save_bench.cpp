// Budgets for a late game: a save with its commit 16 ms, a load 30 ms.

#include <benchmark/benchmark.h>

#include "core/random.h"
#include "core/store.h"
#include "state/game_data.h"
#include "support/filled_state.h"
#include "support/temp_dir.h"

namespace {

using namespace GameData;

// A late game, saved in a real file.
class LateSave : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    folder_.emplace();
    Random::Seed(1);
    FillState(1200, 20'000);
    if (Store::Open(folder_->Path()) || !Save()) state.SkipWithError("The game could not be saved.");
  }

  void TearDown(benchmark::State&) override {
    Store::Close();
    folder_.reset();
  }

 protected:
  std::optional<TempDir> folder_;
};

// More than the ten seconds between two auto-saves change: every person, and the record.
void PlayOn() {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    for (auto* column : {&Npc::Exp, &Npc::CurLife, &Npc::Age, &Npc::Lifespan}) (*column)[PId] += 7;
    for (auto& slot : Npc::SkillProgress) slot[PId] += 1234;
    Npc::Pos_X[PId] = Random::Range(-1400.0f, 1600.0f);
    Npc::Pos_Y[PId] = Random::Range(-600.0f, 600.0f);
  }
  Player::Money += 1000;
  Player::EventRecord.push_back(Player::EventRecord.back());
  Player::EventRecordType.push_back(RecordType::SectAffairs);
}

BENCHMARK_DEFINE_F(LateSave, SaveAndCommit)(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PlayOn();
    state.ResumeTiming();
    if (!Save()) return state.SkipWithError("The save failed.");
  }
}

BENCHMARK_DEFINE_F(LateSave, OpenAndLoad)(benchmark::State& state) {
  for (auto _ : state) {
    if (Store::Open(folder_->Path()) || !Load("0")) return state.SkipWithError("The load failed.");
  }
}

BENCHMARK_REGISTER_F(LateSave, SaveAndCommit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_REGISTER_F(LateSave, OpenAndLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
