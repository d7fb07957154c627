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

namespace {

// In milliseconds.
enum Figure { FirstCall, FirstDraw, LaterCall, LaterDraw, FrameAfter, FigureCount };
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

Opening Measure(const TourStop& stop) {
  BenchGame game(stop.Prepare);
  Opening opening;
  Figures& figures = opening.figures;
  std::tie(figures[FirstCall], figures[FirstDraw]) = TimeOpening(game, stop);
  const std::vector<Node> open = game.OpenWindows();
  (open.empty() ? stop.Name : open.back().Name()).copy(opening.window, sizeof opening.window - 1);
  figures[FrameAfter] = game.PlayDrawn(0.5f);
  game.CloseWindows();
  std::tie(figures[LaterCall], figures[LaterDraw]) = TimeOpening(game, stop);
  return opening;
}

std::optional<Opening> MeasureApart(const TourStop& stop) {
  static auto* shared = static_cast<Opening*>(
      mmap(nullptr, sizeof(Opening), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (fork() == 0) {
    *shared = Measure(stop);
    _exit(EXIT_SUCCESS);
  }
  int status = -1;
  wait(&status);
  return status == 0 ? std::optional(*shared) : std::nullopt;
}

void KeepWorst(Figures& worst, const Figures& figures) {
  std::ranges::transform(worst, figures, worst.begin(), std::ranges::max);
}

void PrintRow(std::string_view name, const Figures& figures) {
  fmt::print("{:<24}", name);
  for (const double figure : figures) fmt::print("{:>13.1f}", figure);
  fmt::print("\n");
}

}  // namespace

bool ReportOpenings(std::string_view prefix) {
  std::map<std::string, Figures> windows;
  bool allOpened = true;
  for (const TourStop& stop : WindowStops()) {
    if (!stop.Name.starts_with(prefix)) continue;
    if (const auto opening = MeasureApart(stop)) {
      KeepWorst(windows[opening->window], opening->figures);
    } else {
      fmt::print(stderr, "The stop \"{}\" could not be measured.\n", stop.Name);
      allOpened = false;
    }
  }

  fmt::print("{:<24}{:>13}{:>13}{:>13}{:>13}{:>13}\n", "Window (ms)", "first: open", "draw", "again: open",
             "draw", "frame after");
  Figures worst{};
  for (const auto& [name, figures] : windows) {
    PrintRow(name, figures);
    KeepWorst(worst, figures);
  }
  PrintRow("worst", worst);
  return allOpened;
}
