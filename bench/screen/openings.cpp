#include "screen/openings.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/stage.h"
#include "screen/bench_game.h"
#include "support/temp_dir.h"

namespace {

// A frame that takes longer is seen as a hitch.
constexpr double FrameBudget = 16;

// In milliseconds. A new installation has rendered ahead only what the game's own record names and what the
// scenes hold from their start; a returning player has also what was shown in the sessions before.
enum Figure { NewCall, NewDraw, FirstCall, FirstDraw, LaterCall, LaterDraw, FrameAfter, FigureCount };
using Figures = std::array<double, FigureCount>;

struct Opening {
  char window[32] = {};
  Figures figures{};
};

// The time of the call with the layout that it causes, and then of drawing the frame.
std::pair<double, double> TimeOpening(BenchGame& game, const TourStop& stop) {
  double laidOut = 0;
  const QObject watcher;
  QObject::connect(&Stage::Current().Window(), &QQuickWindow::afterAnimating, &watcher,
                   [&] { laidOut = CpuTime(); });
  const double start = CpuTime();
  stop.Open();
  game->Draw();
  return {laidOut - start, CpuTime() - laidOut};
}

// The first session of an installation only opens the window, and keeps what it rendered for the next.
Opening Measure(const TourStop& stop, const std::filesystem::path& pictures, bool returning) {
  BenchGame game(stop.Prepare, pictures);
  Opening opening;
  Figures& figures = opening.figures;
  if (!returning) {
    std::tie(figures[NewCall], figures[NewDraw]) = TimeOpening(game, stop);
    game.PlayDrawn(0.5f);
    return opening;
  }
  std::tie(figures[FirstCall], figures[FirstDraw]) = TimeOpening(game, stop);
  const std::vector<Node> open = game.OpenWindows();
  (open.empty() ? stop.Name : open.back().Name()).copy(opening.window, sizeof opening.window - 1);
  figures[FrameAfter] = game.PlayDrawn(0.5f);
  game.CloseWindows();
  std::tie(figures[LaterCall], figures[LaterDraw]) = TimeOpening(game, stop);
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

std::optional<Opening> MeasureApart(const TourStop& stop, const std::filesystem::path& pictures,
                                    bool returning) {
  static auto* shared = static_cast<Opening*>(
      mmap(nullptr, sizeof(Opening), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (!Apart([&] { *shared = Measure(stop, pictures, returning); })) return std::nullopt;
  return *shared;
}

// What a new installation has rendered by the time that the title is left, once the worker is done: the
// game's record of its tour, the families of pictures that it names, and what the scenes hold. Each stop gets
// a copy, of links to the same files, since the pictures are only replaced.
class NewInstallation {
 public:
  NewInstallation() {
    if (!Apart([this] { BenchGame game({}, folder_.Path()); })) throw DriverError("the game did not start");
  }

  void CopyTo(const std::filesystem::path& copy) const {
    using std::filesystem::copy_options;
    std::filesystem::copy(folder_.Path(), copy, copy_options::create_hard_links | copy_options::recursive);
    // The record alone is written in place.
    const std::filesystem::path record = folder_.Path() / "placements.txt";
    if (!std::filesystem::exists(record)) return;
    std::filesystem::remove(copy / record.filename());
    std::filesystem::copy_file(record, copy / record.filename());
  }

 private:
  TempDir folder_;
};

std::optional<Opening> MeasureTwoSessions(const TourStop& stop, const NewInstallation& installation) {
  const TempDir pictures;
  installation.CopyTo(pictures.Path());
  const auto first = MeasureApart(stop, pictures.Path(), false);
  auto opening = MeasureApart(stop, pictures.Path(), true);
  if (!first || !opening) return std::nullopt;
  std::copy_n(first->figures.begin(), FirstCall, opening->figures.begin());
  return opening;
}

void KeepWorst(Figures& worst, const Figures& figures) {
  std::ranges::transform(worst, figures, worst.begin(), std::ranges::max);
}

void PrintRow(std::string_view name, const Figures& figures) {
  fmt::print("{:<24}", name);
  for (const double figure : figures) fmt::print("{:>11.1f}", figure);
  fmt::print("\n");
}

}  // namespace

bool ReportOpenings(std::string_view prefix) {
  std::map<std::string, Figures> windows;
  bool allOpened = true;
  const NewInstallation installation;
  for (const TourStop& stop : WindowStops()) {
    if (!stop.Name.starts_with(prefix)) continue;
    if (const auto opening = MeasureTwoSessions(stop, installation)) {
      KeepWorst(windows[opening->window], opening->figures);
    } else {
      fmt::print(stderr, "The stop \"{}\" could not be measured.\n", stop.Name);
      allOpened = false;
    }
  }

  fmt::print("{:<24}{:>22}{:>22}{:>22}{:>11}\n", "", "new installation", "first in a session", "again", "");
  fmt::print("{:<24}", "Window (ms)");
  for (int pair = 0; pair < 3; ++pair) fmt::print("{:>11}{:>11}", "open", "draw");
  fmt::print("{:>11}\n", "then");
  Figures worst{};
  Figures misses{};
  for (const auto& [name, figures] : windows) {
    PrintRow(name, figures);
    KeepWorst(worst, figures);
    for (int figure = 0; figure < FigureCount; ++figure) misses[figure] += figures[figure] > FrameBudget;
  }
  PrintRow("worst", worst);
  fmt::print("{:<24}", fmt::format("over {:.0f} ms, of {}", FrameBudget, windows.size()));
  for (const double count : misses) fmt::print("{:>11.0f}", count);
  fmt::print("\n");
  return allOpened;
}
