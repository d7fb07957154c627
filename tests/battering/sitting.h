#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "battering/front.h"
#include "driver/driver.h"

// One run of the program, from its start to its end. Every step is a line of a driver script, which is
// written down before it is run.
class Sitting {
 public:
  struct Plan {
    std::filesystem::path Folder;  // holds the data folder "data", and gets the notes
    std::uint64_t Seed = 1;
    int HoursLater = 0;     // than the noon at which the saves were made
    bool OddWorld = false;  // a damaged save that was let in need not keep the rules' invariants

    std::filesystem::path Data() const { return Folder / "data"; }
  };

  // Plays in a process of its own. After a failure, however violent, prints how to replay it.
  static bool Hold(const Plan& plan, const std::function<void(Sitting&)>& play);

  explicit Sitting(const Plan& plan);

  void Do(const std::string& line);

  // Throws if the world is broken, a control in front is unbound, or the clock stands for no reason.
  void Check();

  // Leaves one window after another as a player would, until the clock runs on a bare screen.
  void LeaveAll();

  const Front& Facing();
  Driver& Game() { return game_; }

 private:
  std::string WayOut();  // the next step of leaving
  Node FindExit();

  const bool oddWorld_;
  std::ofstream script_;
  Driver game_;
  std::optional<Front> front_;
};
