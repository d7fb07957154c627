#include "screen/openings.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/stage.h"
#include "screen/bench_game.h"
#include "speed/machine_speed.h"
#include "support/temp_dir.h"
#include "ui/world/world_map.h"

namespace {

// A frame that takes longer misses the refresh of a screen that shows sixty a second.
constexpr double FrameBudget = 1000.0 / 60;

// The frames after an opening, in which its animation plays and its lists fill.
constexpr int FramesAfter = 30;

// Each opening is timed three times: in the first session of a new installation, first in a later session,
// and again in that session. A new installation has rendered ahead only what the game's own record names and
// what the scenes hold from their start; a later session has also what was shown in the sessions before.
enum Moment : int { NewInstallation, FirstInSession, Again, MomentCount };

// In milliseconds of wall time: the call with the frame that it causes, which is what the player waits for
// from the tap to the picture; of that, the drawing; and the longest of the frames after.
enum Part : int { Open, Draw, Then };
constexpr int PartCount = 3;

using Figures = std::array<double, MomentCount * PartCount>;
constexpr std::size_t At(Moment moment, Part part) {
  return static_cast<std::size_t>(moment * PartCount + part);
}

struct Opening {
  char window[32] = {};
  Figures figures{};
};

void KeepWorst(Figures& worst, const Figures& figures) {
  std::ranges::transform(worst, figures, worst.begin(), std::ranges::max);
}

void TimeOpening(BenchGame& game, const std::function<void()>& open, Figures& figures, Moment moment) {
  double drawStart = 0;
  const QObject watcher;
  QObject::connect(&Stage::Current().Window(), &QQuickWindow::afterAnimating, &watcher,
                   [&] { drawStart = WallTime(); });
  const double start = WallTime();
  open();
  game.PlayFrames(1);
  const double end = WallTime();
  figures[At(moment, Open)] = end - start;
  figures[At(moment, Draw)] = end - drawStart;
  QObject::disconnect(&Stage::Current().Window(), nullptr, &watcher, nullptr);
  figures[At(moment, Then)] = game.PlayFrames(FramesAfter);
}

// A new installation's session only opens the window, and keeps what it rendered for the next.
Opening MeasureWindow(const TourStop& stop, const std::filesystem::path& pictures, bool returning) {
  BenchGame game(stop.Prepare, pictures);
  if (stop.Setup) {
    stop.Setup();
    game.PlayFrames(1);
  }
  Opening opening;
  if (!returning) {
    TimeOpening(game, stop.Open, opening.figures, NewInstallation);
    return opening;
  }
  TimeOpening(game, stop.Open, opening.figures, FirstInSession);
  const std::vector<Node> open = game.OpenWindows();
  (open.empty() ? stop.Name : open.back().Name()).copy(opening.window, sizeof opening.window - 1);
  game.CloseWindows();
  // A player takes a moment before opening it again.
  game.PlayDrawn(0.5f);
  TimeOpening(game, stop.Open, opening.figures, Again);
  return opening;
}

// The map appears only at the end of its opening effect: its opening is the longest frame until then.
void TimeMapOpening(BenchGame& game, Figures& figures, Moment moment) {
  constexpr int MostFrames = static_cast<int>((GameDefine::OpenWorldMapEffectTime + 1) * 60);
  const double start = WallTime();
  Scene::Get<WorldMap>().OpenWorldMap();
  game.PlayFrames(1);
  double longest = WallTime() - start;
  for (int frame = 0; !Scene::Get<WorldMap>().IsOpen() && frame < MostFrames; ++frame) {
    longest = std::max(longest, game.PlayFrames(1));
  }
  figures[At(moment, Open)] = longest;
  figures[At(moment, Then)] = game.PlayFrames(FramesAfter);
}

struct MapOpening {
  Figures figures{};
  double panning = 0;
  // Going back from the map to the sect: the call and its frame, the drawing, and the frames after.
  Figures back{};
};

// The sect view comes back in the frame of the call.
void TimeReturn(BenchGame& game, Figures& figures, Moment moment) {
  TimeOpening(
      game, [] { Scene::Get<WorldMap>().CloseWorldMap(); }, figures, moment);
}

MapOpening MeasureMap(const std::filesystem::path& pictures, bool returning) {
  constexpr int Steps = 128;
  BenchGame game({}, pictures);
  MapOpening opening;
  if (!returning) {
    TimeMapOpening(game, opening.figures, NewInstallation);
    TimeReturn(game, opening.back, NewInstallation);
    return opening;
  }
  TimeMapOpening(game, opening.figures, FirstInSession);
  for (int step = 0; step <= Steps; ++step) {
    const float x = std::lerp(GameDefine::SceneMinPos[0], GameDefine::SceneMaxPos[0], 1.0f * step / Steps);
    game->At("Main Camera").SetNumber("centreX", x);
    opening.panning = std::max(opening.panning, game.PlayFrames(1));
  }
  TimeReturn(game, opening.back, FirstInSession);
  game.PlayDrawn(GameDefine::OpenWorldMapEffectTime + 1);
  TimeMapOpening(game, opening.figures, Again);
  TimeReturn(game, opening.back, Again);
  return opening;
}

template <typename Measurement>
bool Apart(Measurement measure) {
  if (fork() == 0) {
    measure();
    _exit(EXIT_SUCCESS);
  }
  int status = -1;
  wait(&status);
  return status == 0;
}

// Runs the measurement in a process of its own, since a first time comes only once.
template <typename Result, typename Measurement>
std::optional<Result> MeasureApart(Measurement measure) {
  static auto* shared = static_cast<Result*>(
      mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (!Apart([&] { *shared = measure(); })) return std::nullopt;
  return *shared;
}

// What a new installation has rendered by the time that the title is left, once the worker is done: the
// game's record of its tour, the families of pictures that it names, and what the scenes hold; and the
// layouts that Qt has compiled by then, the game scene's and the windows made ahead, since a new installation
// has compiled nothing before. Each stop gets a copy, of links to the same pictures, since they are only
// replaced.
class Installation {
 public:
  Installation() {
    const bool started = Apart([this] {
      setenv(CompiledLayouts, compiled_.Path().c_str(), 1);
      BenchGame game({}, pictures_.Path());
    });
    if (!started) throw DriverError("the game did not start");
  }

  // Into `pictures` and `compiled`, both empty.
  void CopyTo(const std::filesystem::path& pictures, const std::filesystem::path& compiled) const {
    using std::filesystem::copy_options;
    std::filesystem::copy(pictures_.Path(), pictures,
                          copy_options::create_hard_links | copy_options::recursive);
    // The record alone is written in place.
    const std::filesystem::path record = pictures_.Path() / "placements.txt";
    if (std::filesystem::exists(record)) {
      std::filesystem::remove(pictures / record.filename());
      std::filesystem::copy_file(record, pictures / record.filename());
    }
    std::filesystem::copy(compiled_.Path(), compiled, copy_options::recursive);
  }

  // Where Qt keeps the layouts that it has compiled.
  static constexpr const char* CompiledLayouts = "QML_DISK_CACHE_PATH";

 private:
  TempDir pictures_;
  TempDir compiled_;
};

// The first session of a new installation, and then a later one on what it left.
template <typename Result, typename Measurement>
std::optional<Result> MeasureTwoSessions(const Installation& installation, Measurement measure) {
  const TempDir pictures;
  const TempDir compiled;
  installation.CopyTo(pictures.Path(), compiled.Path());
  setenv(Installation::CompiledLayouts, compiled.Path().c_str(), 1);
  const auto first = MeasureApart<Result>([&] { return measure(pictures.Path(), false); });
  auto later = MeasureApart<Result>([&] { return measure(pictures.Path(), true); });
  unsetenv(Installation::CompiledLayouts);
  if (!first || !later) return std::nullopt;
  std::copy_n(first->figures.begin(), PartCount, later->figures.begin());
  if constexpr (requires { later->back; }) std::copy_n(first->back.begin(), PartCount, later->back.begin());
  return later;
}

void PrintHeading(std::string_view first) {
  fmt::print("{:<24}{:>21}{:>21}{:>21}\n", "", "new installation", "first in a session", "again");
  fmt::print("{:<24}", first);
  for (int moment = 0; moment < MomentCount; ++moment) fmt::print("{:>7}{:>7}{:>7}", "open", "draw", "then");
  fmt::print("\n");
}

void PrintRow(std::string_view name, const Figures& figures, int decimals = 1) {
  fmt::print("{:<24}", name);
  for (const double figure : figures) {
    if (std::isnan(figure)) {
      fmt::print("{:>7}", "");
    } else {
      fmt::print("{:>7.{}f}", figure, decimals);
    }
  }
  fmt::print("\n");
}

bool ReportWindows(std::string_view prefix, const Installation& installation) {
  std::map<std::string, Figures> windows;
  bool allOpened = true;
  for (const TourStop& stop : WindowStops()) {
    if (!stop.Name.starts_with(prefix)) continue;
    const auto opening = MeasureTwoSessions<Opening>(installation, [&](const auto& pictures, bool returning) {
      return MeasureWindow(stop, pictures, returning);
    });
    if (opening) {
      KeepWorst(windows[opening->window], opening->figures);
    } else {
      fmt::print(stderr, "The stop \"{}\" could not be measured.\n", stop.Name);
      allOpened = false;
    }
  }
  if (windows.empty()) return allOpened;

  PrintHeading("Window (ms)");
  Figures worst{};
  Figures misses{};
  for (const auto& [name, figures] : windows) {
    PrintRow(name, figures);
    KeepWorst(worst, figures);
    for (std::size_t figure = 0; figure < misses.size(); ++figure)
      misses[figure] += figures[figure] > FrameBudget;
  }
  PrintRow("worst", worst);
  PrintRow(fmt::format("over {:.1f} ms, of {}", FrameBudget, windows.size()), misses, 0);
  return allOpened;
}

bool ReportMap(const Installation& installation) {
  const auto map = MeasureTwoSessions<MapOpening>(
      installation, [](const auto& pictures, bool returning) { return MeasureMap(pictures, returning); });
  if (!map) {
    fmt::print(stderr, "The world map could not be measured.\n");
    return false;
  }
  PrintHeading("World map (ms)");
  Figures figures = map->figures;
  // The map is drawn only as its opening effect ends: there is no one frame of the call to tell apart.
  for (int moment = 0; moment < MomentCount; ++moment) figures[At(Moment(moment), Draw)] = NAN;
  PrintRow("world map", figures);
  fmt::print("{:<24}{:>7.1f}, the longest frame while the camera crosses it\n", "world map, panning",
             map->panning);
  PrintRow("back to the sect", map->back);
  return true;
}

}  // namespace

bool ReportOpenings(std::string_view prefix) {
  const std::string speed = MachineSpeed();
  fmt::print("Wall time of each frame on the main thread, updated and drawn, at {} x {}. Load before: {}\n",
             windowWidth, windowHeight, MachineLoad());
  fmt::print("Machine speed: {}\n", speed);
  fmt::print(
      "open: the call and its frame; draw: of which the drawing; then: the longest of the {} frames after\n",
      FramesAfter);
  const Installation installation;
  bool measured = ReportWindows(prefix, installation);
  if (std::string_view("world-map").starts_with(prefix)) measured = ReportMap(installation) && measured;
  fmt::print("Load after: {}\n", MachineLoad());
  return measured;
}
