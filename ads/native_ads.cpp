#include "ads/native_ads.h"

// The client proper comes with the ad boards; until then launch calls land here.
void NativeAds::initWithAdspotID(const std::string&) {}
void NativeAds::setOfflineData(const std::string&, const std::string&, const std::string&, const std::string&) {}
