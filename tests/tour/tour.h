#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// One screen of the game, and the way to it from the main screen of a late game.
struct TourStop {
  std::string Name;
  std::function<void()> Prepare;  // changes the world before it is saved and continued
  // Then, in the game, sets what the window is to show of the keys that the store holds beside the slot (the
  // day's counts, the purchases, the review). Setting one saves the slot in that frame, which is no part of
  // the opening, so the benchmark plays a frame after it.
  std::function<void()> Setup;
  std::function<void()> Open;  // opens the window at once; this is what the benchmark times
  std::string Then;            // a driver script for the rest of the way
};

// Each file of this folder adds its stops by defining one of these.
struct Tour {
  Tour(std::initializer_list<TourStop> stops) { Stops().insert(Stops().end(), stops); }

  static std::vector<TourStop>& Stops() {
    static std::vector<TourStop> stops;
    return stops;
  }
};
