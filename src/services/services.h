#pragma once

#include <memory>

#include "engine/scene.h"
#include "services/ad_service.h"
#include "services/analytics.h"
#include "services/browser.h"
#include "services/deployment.h"
#include "services/http.h"
#include "services/store_service.h"

// All that the game scene asks of the outside world. Its constructor is the one place that picks backends.
class Services : public Component {
 public:
  Services();

  const Deployment deployment;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<StoreService> store;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Browser> browser;
};
