#include "ui/world/blur.h"

#include <algorithm>

#include "ui/common/window.h"

namespace {

// One window often closes just before the next opens; the view behind them should not flicker.
constexpr float LingerTime = 0.1f;

}  // namespace

UI_Blur::UI_Blur() : camera_(Scene::Find("Main Camera")) {
  GameLogic::OpenUICount = 0;
  // A window made on need is asked whether it blurs when it first shows, so that counting makes none.
  for (const Node& root : GameUI().Children()) {
    root.OnShown([this, root](bool shown) {
      if (root.Has("blurs") && root.Flag("blurs")) Count(shown);
    });
    if (root.IsShown() && root.Has("blurs") && root.Flag("blurs")) Count(true);
  }
}

void UI_Blur::Count(bool opened) {
  GameLogic::OpenUICount = std::max(0, GameLogic::OpenUICount + (opened ? 1 : -1));
  if (opened) return camera_.SetFlag("blur", true);
  Scheduler::After(LingerTime, [this] { DisableBlur(); });
}

void UI_Blur::DisableBlur() const {
  if (GameLogic::OpenUICount == 0) camera_.SetFlag("blur", false);
}
