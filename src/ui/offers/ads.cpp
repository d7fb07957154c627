/*
 * Starts the ad service, loads videos ahead of need, shows them on request and acts on what the
 * service reports. Agreeing to an ad's confirm tip leads through ConfirmViewAd back to
 * ShowRewardedAd, which puts up the waiting tip. A reported reward goes on to ViewAdSuccess, and a
 * closed video takes the tip down and loads the next one.
 */
#include "ui/offers/ads.h"

#include "core/scheduler.h"
#include "engine/device.h"
#include "services/log.h"
#include "services/services.h"
#include "sim/ad_rewards.h"
#include "ui/messages/tips.h"
#include "ui/offers/ad_flow.h"
#include "ui/offers/waiting_tip.h"

namespace {

// The service is given time to come up before it is asked for anything.
constexpr float SubscribeDelay = 1;
// Longer than SubscribeDelay, so that OnEvent is already connected when the first load reports.
constexpr float FirstLoadDelay = 3;

constexpr std::string_view Scenario = "123";

}  // namespace

Ads::Ads()
    : service_(*Scene::Get<Services>().ads), placement_(Scene::Get<Services>().deployment.AdPlacement) {
  Settings::viewAD_Award = Settings::AwardAd::None;
  Signals::TipConfirmed.Connect(*this, [](TipKind kind) {
    if (kind == TipKind::AdConfirm) Settings::ConfirmViewAd();
  });
}

void Ads::Start() {
  const Deployment& deployment = Scene::Get<Services>().deployment;
  service_.SetDebugLog(true);
  service_.Start(deployment.AdAppId, deployment.AdAppKey);
  Scheduler::After(SubscribeDelay,
                   [this] { service_.Reported.Connect(*this, std::bind_front(&Ads::OnEvent, this)); });
  Scheduler::After(FirstLoadDelay, [this] { LoadVideo(); });
}

void Ads::ShowRewardedAd() {
  GameLogic::ShowNetRequestTip(Text(Notice::FetchingAd));
  // A video loaded here does not start by itself when it arrives, since OnEvent acts on rewards
  // and closing alone.
  if (!ShowVideo()) LoadVideo();
}

bool Ads::IsReady() {
  service_.EnterScenario(placement_, Scenario);
  Log::Debug("Ad \"" + placement_ + "\": asking for a video");
  const bool ready = service_.IsReady(placement_);
  Log::Debug(ready ? "A video is ready" : "No video is ready");
  return ready;
}

bool Ads::ShowVideo() {
  if (!IsReady()) return false;
  Log::Debug("Showing the video");
  service_.Show(placement_);
  return true;
}

void Ads::LoadVideo() {
  service_.SetCustomData(placement_, {{"placement_custom_key", "placement_custom"}});
  service_.Load(placement_, {{"UserId", Device::Identifier()}, {"UserExtraData", "normal"}});
}

void Ads::OnEvent(const AdEvent& event) {
  // A replay pays like the first viewing, so one request can be granted more than once.
  if (event.What == AdEvent::Reward || event.What == AdEvent::PlayAgainReward) Settings::ViewAdSuccess();
  if (event.What == AdEvent::Closed) {
    GameLogic::CloseNetRequestTip();
    LoadVideo();
  }
  Log::Debug("Ad \"" + event.Placement + "\": " + event.Detail);
}
