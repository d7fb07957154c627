#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// One screen of the game, and the way to it from the main screen of a late game.
struct TourStop {
  std::string Name;
  std::function<void()> Prepare;  // changes the world before it is saved and continued
  // Then, in the game, sets what the window is to show of the device's own keys: the benchmark plays a frame
  // after it, since such a key saves the slot in the frame that changed it, which is no part of the opening.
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
