/*
 * Saves the game to be measured as an installation, starts the driver on it and plays it up to a
 * bare main screen. The measured game is loaded, altered by the caller's function and saved before
 * the driver is built on the folder. From there the benchmarks step the session through PlayDrawn
 * and PlayFrames, which draw every frame they update. The folder and the window's size are globals
 * read while a session is being built, so they must be set before that.
 */
#include "screen/bench_game.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "core/store.h"
#include "engine/qt/picture.h"
#include "sim/game_start.h"
#include "support/installation.h"
#include "support/late_game.h"
#include "ui/common/window.h"

namespace {

// A frame of a screen that refreshes sixty times a second.
constexpr float FrameTime = 1.0f / 60;

void LoadMeasuredGame() {
  if (measuredFolder.empty()) return LateGame();
  const TempDir copy;
  // Without the recursive option this takes only the files that lie directly in the folder, not
  // those in its subfolders.
  std::filesystem::copy(measuredFolder, copy.Path());
  if (const Store::Failure failure = Store::Open(copy.Path())) throw DriverError(*failure);
  const bool started = GameData::StartGame() == GameData::StartResult::Started;
  // Closed before the result is judged, so that a failed start doesn't leave the store open on a
  // folder that is about to go.
  Store::Close();
  if (!started) throw DriverError(measuredFolder.string() + " holds no game that can be continued");
}

// Called from the initializer of driver_, which works only because folder_ is declared before it
// and so exists already.
Driver::Options Installed(const TempDir& folder, const std::function<void()>& prepare,
                          const std::filesystem::path& pictures) {
  InstallMeasuredGame(folder.Path(), prepare);
  return {
      .DataFolder = folder.Path(), .Width = windowWidth, .Height = windowHeight, .PictureFolder = pictures};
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
  // And what the windows made behind the cover read ahead.
  Picture::WaitForRenderAhead();
  CloseWindows();
  // The player looks at the sect a moment before the first tap.
  PlayDrawn(0.5f);
}

// Rounded to whole frames, but at least one: 0.5 s gives 30, and 1/64 s is 0.94 of a frame and
// gives 1.
double BenchGame::PlayDrawn(float seconds) { return PlayFrames(std::max(1, qRound(seconds / FrameTime))); }

double BenchGame::PlayFrames(int count) {
  double longest = 0;
  for (int frame = 0; frame < count; ++frame) {
    const double start = WallTime();
    driver_.Frame(FrameTime);
    driver_.Draw();
    longest = std::max(longest, WallTime() - start);
  }
  return longest;
}

std::vector<Node> BenchGame::OpenWindows() const {
  std::vector<Node> roots = GameUI().Children();
  // The stable sort below keeps roots of equal z in the order in which Children() gave them.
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

double WallTime() {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string MachineLoad() {
  std::ifstream file("/proc/loadavg");
  std::string line;
  std::getline(file, line);
  return line.empty() ? "unknown" : line;
}
