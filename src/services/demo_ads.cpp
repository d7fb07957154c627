/*
 * Plays a timed screen in place of a video and reports its course as ad events. Load leads from
 * Empty through Loading to Ready, Show starts Play, and Close returns to Empty, from where the
 * next Load can begin. Before Start, a Load is ignored.
 */
#include "services/demo_ads.h"

#include <cmath>

#include "services/log.h"

namespace {

constexpr float PictureTime = 1 / 30.f;

}  // namespace

DemoAds::DemoAds(const Node& screen) : screen_(screen) {
  screen_["btn_leave"].OnClick([this] { Close(false); });
}

void DemoAds::Start(std::string_view appId, std::string_view) {
  if (debugLog_) Log::Debug("Demonstration ads started for the app \"" + std::string(appId) + "\"");
  state_ = State::Empty;
}

void DemoAds::Load(std::string_view placement, const Fields&) {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  placement_ = placement;
  Report(AdEvent::Notice, "source attempted");
  Scheduler::After(LoadTime, [this] {
    state_ = State::Ready;
    Report(AdEvent::Notice, "source filled");
  });
}

void DemoAds::Show(std::string_view placement) {
  if (!IsReady(placement)) return;
  state_ = State::Playing;
  screen_.Show();
  Report(AdEvent::Notice, "video started");
  Play();
}

// The next video takes longer to load than one step of this, so a video that was left is never taken for it.
Sequence DemoAds::Play() {
  const double end = Scheduler::Now() + VideoTime;
  while (state_ == State::Playing) {
    const auto left = static_cast<float>(end - Scheduler::Now());
    if (left <= 0) {
      Close(true);
      break;
    }
    // With 4.2 of the 5 seconds left, the slider stands at 0.16 and the time, rounded up, shows 5.
    screen_["Slider"].SetValue(1 - left / VideoTime);
    screen_["time"].SetNumber(std::lround(std::ceil(left)));
    co_await Wait(PictureTime);
  }
}

void DemoAds::Close(bool watched) {
  // Both the leave button and the end of Play come here; the first one wins, so a video is closed
  // only once. Play sees the changed state at its next step and ends.
  if (state_ != State::Playing) return;
  state_ = State::Empty;
  screen_.Hide();
  if (watched) {
    Report(AdEvent::Notice, "video ended");
    Report(AdEvent::Reward, "reward earned");
  }
  Report(AdEvent::Closed, "video closed");
}

void DemoAds::Report(AdEvent::Kind what, std::string detail) {
  Reported({what, placement_, std::move(detail)});
}
