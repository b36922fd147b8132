#pragma once
// The native-ad client: ad-network requests, the offline fallback ad and its
// timer thread. Static only.

#include <string>

class NativeAds {
public:
    NativeAds() = delete;
    static void initWithAdspotID(const std::string& adspotId);
    static void setOfflineData(const std::string& title, const std::string& text, const std::string& package,
                               const std::string& iconPath);
};
