#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "driver/driver.h"

// Ends the playthrough unless the game did what the player had every reason to expect.
void Expect(bool fulfilled, std::string_view expectation);

// The path of the row of a list that stands for `id`.
std::string Row(std::string_view list, int id);

// How the player reaches a control. Whatever the world has put in the way is read and closed first: tips,
// rewards, battles, stories. A control that is still out of reach is an error.
//
// A tap takes 1/64 s, so some sixty of them fit between two ticks. Only the calls that wait let the world
// move.
class Hands {
 public:
  explicit Hands(Driver& game) : game_(game) {}

  void Tap(std::string_view path);
  void DoubleTap(std::string_view path);
  void Type(std::string_view input, std::string_view text);

  // Keeps a finger on the control until `done`.
  void Hold(std::string_view path, const std::function<bool()>& done);

  // Says yes to the question that the last tap has raised.
  void Agree();

  // A disciple's row of the open picker, and the portrait on it.
  void Pick(int PId);
  void TapPortrait(int PId);

  // A button of the bar under the sect view.
  void TapBar(std::string_view button);

  // Goes to the world map and taps a site.
  void OpenSite(int sceneId);

  bool Sees(std::string_view path) const { return game_.Locate(path).IsShown(); }
  std::string Read(std::string_view label) const { return game_.At(label).Text(); }

  void WaitUntil(const std::function<bool()>& done, std::string_view awaited);
  void WaitToSee(std::string_view path);
  void WaitWhileShown(std::string_view path);
  void WaitForAction() { WaitWhileShown("ani"); }

  // Returns just after the next tick, with nothing in the way.
  void WaitForTick();

  // Closes every window and returns to the sect view.
  void GoHome();

 private:
  void ClearTheWay();
  Node TopWindow() const;

  Driver& game_;
};
