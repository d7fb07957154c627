#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "driver/driver.h"
#include "support/temp_dir.h"
#include "tour/tour.h"

// The data folder whose game is measured. It is only read. Without one, the game is LateGame().
inline std::filesystem::path measuredFolder;

// The window's size in pixels. The canvas is scaled to it, and the pictures are rendered for it.
inline int windowWidth = 720;
inline int windowHeight = 1280;

// Makes `folder` the data folder of the measured game, as `prepare` leaves it.
void InstallMeasuredGame(const std::filesystem::path& folder, const std::function<void()>& prepare = {});

// A copy of the measured game, started and played up to its main screen. With a picture folder, the game
// keeps its rendered pictures there, and the pictures that it renders ahead of need are ready before the main
// screen is measured, as the boot scene's and the title's waits make them in play.
class BenchGame {
 public:
  explicit BenchGame(const std::function<void()>& prepare = {}, const std::filesystem::path& pictures = {});

  Driver* operator->() { return &driver_; }

  // Frames as the player gets them, each updated and drawn. Gives the wall time of the longest, in ms.
  double PlayDrawn(float seconds);
  double PlayFrames(int count);

  // What lies over the main screen, lowest first.
  std::vector<Node> OpenWindows() const;
  void CloseWindows();

 private:
  TempDir folder_;
  Driver driver_;
};

// The stops of the tour that show their window by their opening call alone.
std::vector<TourStop> WindowStops();

// In milliseconds, on a steady clock. A frame is timed on the main thread from its start to its end, which is
// what the player waits for, however many threads Qt paints with in between. Other programs on the machine
// lengthen it: print the load beside the figures.
double WallTime();

// The first line of /proc/loadavg.
std::string MachineLoad();
