#include "ads/tarvo_internal_ads.h"

void TarvoInternalAds::showExitAds(eng::Node*, eng::MenuItem::Handler, const std::string&, const std::string&, float) {}

void TarvoInternalAds::hideExitAds(eng::Node*) {}
