#pragma once
// The house-ads client: feed, cached pictures, retries. Static only.

class TarvoInternalAds {
public:
    TarvoInternalAds() = delete;
    static void init();
};
