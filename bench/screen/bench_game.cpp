#include "screen/bench_game.h"

#include <algorithm>
#include <ctime>

#include "core/store.h"
#include "engine/qt/picture.h"
#include "sim/game_start.h"
#include "support/installation.h"
#include "support/late_game.h"
#include "ui/common/window.h"

namespace {

constexpr float FrameTime = 1.0f / 64;

void LoadMeasuredGame() {
  if (measuredFolder.empty()) return LateGame();
  const TempDir copy;
  std::filesystem::copy(measuredFolder, copy.Path());
  if (const Store::Failure failure = Store::Open(copy.Path())) throw DriverError(*failure);
  const bool started = GameData::StartGame() == GameData::StartResult::Started;
  Store::Close();
  if (!started) throw DriverError(measuredFolder.string() + " holds no game that can be continued");
}

Driver::Options Installed(const TempDir& folder, const std::function<void()>& prepare,
                          const std::filesystem::path& pictures) {
  InstallMeasuredGame(folder.Path(), prepare);
  return {.DataFolder = folder.Path(), .PictureFolder = pictures};
}

}  // namespace

void InstallMeasuredGame(const std::filesystem::path& folder, const std::function<void()>& prepare) {
  LoadMeasuredGame();
  if (prepare) prepare();
  SaveInstallation(folder);
}

BenchGame::BenchGame(const std::function<void()>& prepare, const std::filesystem::path& pictures)
    : driver_(Installed(folder_, prepare, pictures)) {
  while (Scene::Name() != "game") driver_.Frame(FrameTime);
  Picture::WaitForRenderAhead();
  while (GameUI()["loading"].IsShown()) PlayDrawn(FrameTime);
  CloseWindows();
}

double BenchGame::PlayDrawn(float seconds) {
  double longest = 0;
  for (; seconds > 0; seconds -= FrameTime) {
    const double start = CpuTime();
    driver_.Frame(FrameTime);
    driver_.Draw();
    longest = std::max(longest, CpuTime() - start);
  }
  return longest;
}

std::vector<Node> BenchGame::OpenWindows() const {
  std::vector<Node> roots = GameUI().Children();
  std::erase_if(roots, [](const Node& root) { return !root.IsShown() || !root.Has("blurs"); });
  std::ranges::stable_sort(roots, {}, [](const Node& root) { return root.Number("z"); });
  return roots;
}

void BenchGame::CloseWindows() {
  driver_.CloseTips();
  for (const Node& root : OpenWindows()) {
    root.FindNearest("btn_close").Trigger("tapped");
    root.Hide();
  }
  driver_.Draw();
}

std::vector<TourStop> WindowStops() {
  std::vector<TourStop> stops = Tour::Stops();
  std::erase_if(stops, [](const TourStop& stop) { return !stop.Open || !stop.Then.empty(); });
  return stops;
}

double CpuTime() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
