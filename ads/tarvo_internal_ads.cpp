#include "ads/tarvo_internal_ads.h"

#include "platform/base/process_state.h"

// The client proper comes with the house-ads panels; until then launch and
// the menu land here: no feed, so no picture is cached and no panel is built.

bool TarvoInternalAds::shouldShowExitAds = true;
bool TarvoInternalAds::isShowingExitAds = false;

namespace {
[[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("TarvoInternalAds", [] {
    TarvoInternalAds::shouldShowExitAds = true;
    TarvoInternalAds::isShowingExitAds = false;
});
}  // namespace

void TarvoInternalAds::init() {}

bool TarvoInternalAds::isAdLoaded(int) { return false; }

void TarvoInternalAds::addSideAds(eng::Node*, eng::Vec2, int) {}

void TarvoInternalAds::setSideAdsVisible(eng::Node*, bool) {}

void TarvoInternalAds::showExitAds(eng::Node*, eng::MenuItem::Handler, const std::string&, const std::string&, float) {}

void TarvoInternalAds::hideExitAds(eng::Node*) {}
