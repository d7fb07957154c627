#include "ui/events/hold_to_click.h"

#include <utility>

#include "ui/common/sound.h"

HoldToClick::HoldToClick(Parts parts, float coolDown, std::function<bool()> click)
    : parts_(std::move(parts)), coolDown_(coolDown), click_(std::move(click)) {
  parts_.button.OnPointerDown([this] { Hold(true); });
  parts_.button.OnPointerUp([this] { Hold(false); });
}

// The hum must not follow the player into the next scene.
HoldToClick::~HoldToClick() {
  if (autoclick) Sound::StopLoop();
}

void HoldToClick::Update(float frameTime) {
  if (timekeeping_click < coolDown_) timekeeping_click += frameTime;
  if (autoclick && timekeeping_click >= coolDown_ && click_()) timekeeping_click = 0;
}

void HoldToClick::Reset() {
  Hold(false);
  parts_.effect.Hide();
  timekeeping_click = 0;
}

void HoldToClick::Hold(bool held) {
  if (std::exchange(autoclick, held) == held) return;
  parts_.effect["fx"].SetFlag("playing", held);
  parts_.animator.SetFlag("study", held);
  if (!held) return Sound::StopLoop();
  parts_.effect.Show();
  Sound::StartLoop(Sound::Inject);
  Update(0);  // A tap may be over before the next frame.
}
