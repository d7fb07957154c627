/*
 * Builds the scene's set of services on demo ads, a demo store, a local analytics file, real HTTP
 * and the system browser. The deployment, the store's record and the analytics all live in the
 * device's data folder.
 */
#include "services/services.h"

#include "engine/device.h"
#include "services/demo_ads.h"
#include "services/demo_store.h"

Services::Services()
    : deployment(ReadDeployment(Device::DataFolder())),
      ads(std::make_unique<DemoAds>(Scene::Find("Canvas/UI/demo_ad"))),
      store(std::make_unique<DemoStore>(Scene::Find("Canvas/UI/demo_store"),
                                        Device::DataFolder() / "demo_store.purchases")),
      analytics(std::make_unique<AnalyticsFile>(Device::DataFolder() / "analytics.jsonl")),
      http(std::make_unique<NetworkHttp>()),
      browser(std::make_unique<SystemBrowser>()) {}
