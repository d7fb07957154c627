#pragma once

#include <string>
#include <vector>

#include "playthrough/chores.h"

// The player's round of chores, and how often each is looked at.
class Routine {
 public:
  Routine();

  // Does every chore that is due, then idles for a few ticks.
  void Round(Hands& hands);

  // Does one chore, returns to the sect view and checks the world. Says whether there was anything to do.
  static bool Do(Hands& hands, std::string_view name, Chore* chore);

  // How often each chore was done.
  std::string Tally() const;

 private:
  struct Log {
    int count = 0;
    int nextYear = 0;
  };

  std::vector<Log> logs_;
};
