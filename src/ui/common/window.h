#pragma once

#include <string_view>

#include "core/scheduler.h"
#include "design/game_define.h"
#include "engine/scene.h"

// What every window has: a root below "Canvas/UI", a close button, and a refresh tick for its live values.
class Window : public Component {
 public:
  bool IsOpen() const { return thisUI.IsShown(); }
  virtual void CloseWindow() { thisUI.Hide(); }

  // Rewrites the live values. It runs once a period while the window is open, also when the clock stands.
  virtual void RefreshUI() {}

  void Update(float frameTime) override;

 protected:
  // Binds the root's nearest "btn_close", if it has one.
  explicit Window(std::string_view rootName, float refreshPeriod = GameDefine::perWorldTime);

  // For a window that several others lead to: a tip may have opened one of those over it.
  void ShowOnTop() const;

  const Node thisUI;

 private:
  Interval refresh_;
};

// The root of the windows and of the main screen.
inline Node GameUI() { return Scene::Find("Canvas/UI"); }

// A button's handler that opens a window.
template <typename SomeWindow, auto... Arguments>
void OpenWindowOf() {
  Scene::Get<SomeWindow>().OpenWindow(Arguments...);
}
