#include "ui/offers/ad_flow.h"

void Settings::ViewAd(std::string_view AdType) { CurAdType = AdType; }

void Settings::ViewAd_Normal(std::string_view AdType) { CurAdType = AdType; }
