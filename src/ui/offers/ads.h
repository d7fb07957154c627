#pragma once

#include <string>

#include "engine/scene.h"
#include "services/ad_service.h"

// The only component that talks to the ad service. It keeps a video loaded for the next request.
class Ads : public Component {
 public:
  Ads();

  void Start() override;

  // Shows a video behind the waiting tip. With none ready it only loads one, and the player asks again.
  void ShowRewardedAd();

 private:
  bool IsReady();
  bool ShowVideo();
  void LoadVideo();
  void OnEvent(const AdEvent& event);

  AdService& service_;
  std::string placement_;
};
