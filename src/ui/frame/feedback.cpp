/*
 * Answers taps with sound, sparks and dimmed pictures, and moves the planes of the sect view.
 * ClickSound and Click_Effect each listen to ButtonClicked, while Touch2D hooks into a single
 * button. What is started here is ended by the scheduler.
 */
#include "ui/frame/feedback.h"

#include "core/random.h"
#include "design/codes.h"
#include "ui/common/sound.h"
#include "ui/common/window.h"

namespace {

constexpr float SparkLife = 0.4f;

// The sprite brightens later than it dims, so that even the quickest tap is seen.
constexpr float DimDelay = 0.1f;
constexpr float BrightenDelay = 0.15f;
constexpr float DimAlpha = 0.5f;

constexpr int RoutesPerPlane = 3;
constexpr float IdleDelay = 1;

}  // namespace

ClickSound::ClickSound() {
  Signals::ButtonClicked.Connect(*this, [](Point) { Sound::Play(Sound::Click); });
}

Click_Effect::Click_Effect() {
  Signals::ButtonClicked.Connect(*this, [fx = GameUI()["click_fx"]](Point point) {
    const Node sparks = fx.Copy();
    sparks.SetPosition(point);
    sparks.Trigger("play");
    Scheduler::After(SparkLife, [sparks] { sparks.Destroy(); });
  });
}

void Touch2D(const Node& button, const Node& sprite, int index) {
  // Each delay runs from its own event: a tap of 0.02 seconds dims at 0.1 and brightens at 0.17.
  button.OnPointerDown([sprite] { Scheduler::After(DimDelay, [sprite] { sprite.SetAlpha(DimAlpha); }); });
  if (index == None) return;
  button.OnPointerUp([sprite] { Scheduler::After(BrightenDelay, [sprite] { sprite.SetAlpha(1); }); });
}

Plane_Script::Plane_Script() {
  const Node school = GameUI()["mainUI/school"];
  planes_ = {school["plane"], school["plane2"], school["plane3"]};
}

void Plane_Script::Update(float frameTime) {
  if (!timekeeping_.Elapsed(frameTime)) return;
  int firstRoute = 1;
  for (const Node& plane : planes_) {
    // Each plane draws from its own block of routes, starting at 1, 4 and 7.
    plane.SetNumber("plane", Random::Range(firstRoute, firstRoute + RoutesPerPlane));
    // Back to 0 long before the next draw.
    Scheduler::After(IdleDelay, [plane] { plane.SetNumber("plane", 0); });
    firstRoute += RoutesPerPlane;
  }
}
