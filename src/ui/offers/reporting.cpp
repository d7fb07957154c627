/*
 * Carries the game's events to the analytics service and posts the ad count to a server, both set
 * up from the deployment.
 */
#include "ui/offers/reporting.h"

#include "engine/device.h"
#include "services/log.h"
#include "services/services.h"
#include "sim/world_clock.h"

void AnalyticsReporter::Start() {
  const Services& services = Scene::Get<Services>();
  services.analytics->EnableBackgroundSessions();
  services.analytics->Start(services.deployment.AnalyticsAppId, "GGP", "");
  Signals::AnalyticsEvent.Connect(
      *this, [&services](std::string_view event, std::string_view name, std::int64_t number) {
        // The name becomes the key and the number its value: the purchase window's "Pay_Count"
        // with a pack's id and 1 is sent as that id paired with "1".
        services.analytics->Send(event, 1, {{std::string(name), std::to_string(number)}});
      });
}

std::string UploadData::GetPlayerId() { return Device::Identifier(); }

void UploadData::Upload_ADCount() {
  const Services& services = Scene::Get<Services>();
  const std::string& host = services.deployment.UploadHost;
  // Without a host nothing is sent. A failed upload is logged and not tried again.
  if (host.empty()) return;
  services.http->PostForm("http://" + host + ":8079/morvaneUploadAdcount", {{"playerId", GetPlayerId()}},
                          [](bool networkError) {
                            if (networkError) Log::Debug("The ad count was not uploaded");
                          });
}
