#include "ads/tarvo_internal_ads.h"

void TarvoInternalAds::addSideAds(eng::Node*, eng::Vec2, int) {}

void TarvoInternalAds::setSideAdsVisible(eng::Node*, bool) {}
