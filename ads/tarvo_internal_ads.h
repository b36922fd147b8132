#pragma once
// The house-ads client: feed, cached pictures, retries, and the side panel
// and exit popup of the main menu. Static only; engine thread unless told.

#include <string>

#include "platform/base/geometry.h"
#include "platform/menu/menu_item.h"

namespace eng {
class Node;
}

class TarvoInternalAds {
public:
    TarvoInternalAds() = delete;
    static void init();

    // The next exit request may show the popup; the popup is on screen.
    static bool shouldShowExitAds;
    static bool isShowingExitAds;

    // Whether the unit's picture is cached.
    static bool isAdLoaded(int unit);
    // The exit popup's units: English, and every other interface language.
    static constexpr int kExitUnitEnglish = 6;
    static constexpr int kExitUnitOther = 5;

    static void addSideAds(eng::Node* layer, eng::Vec2 shopPosition, int z);
    static void setSideAdsVisible(eng::Node* layer, bool visible);
    static void showExitAds(eng::Node* layer, eng::MenuItem::Handler closeHandler, const std::string& panelPicture,
                            const std::string& closePicture, float scale);
    static void hideExitAds(eng::Node* layer);
};
