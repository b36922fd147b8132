#pragma once
// The six services the game talks to, each a stand-in server on its own free
// loopback port with sample data:
//   content server      "/api/app_install", "/api/app_open" (key: 32 lower-case hex digits)
//   platform server     "/cross/v1/ads_request/<package>/<platform>" (the house-ads feed),
//                       "/cross/v1/images/unit<id>.png", "/cross/v1/ads_view/<id>/<package>/android",
//                       "/cross/v1/ads_click/<id>/<package>/android"
//   native-ad network   "/ad?adspot_id=..." (the ad response), "/native/icon.png",
//                       "/native/impression", "/native/click"
//   geolocation service "/json/"
//   store page          "/<package>/android", and below it "/full" (a page), "/moved"
//                       (a redirect to "/full") and "/broken" (answers 500)
//   apps page           "/brand/tovika", and below it "/buah" and "/hewan" (pages),
//                       "/moved" (a redirect to "/buah") and "/broken" (answers 500)
// The runner starts them and points the game's server addresses at them.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "loopback_server.h"

namespace loopback {

enum class Service { ContentServer, PlatformServer, NativeAdNetwork, GeolocationService, StorePage, AppsPage };

inline constexpr std::array<Service, 6> kAllServices{Service::ContentServer,      Service::PlatformServer,
                                                     Service::NativeAdNetwork,    Service::GeolocationService,
                                                     Service::StorePage,          Service::AppsPage};

struct SampleOptions {
    Scheme scheme = Scheme::Http;
};

// The house-ads units of the sample feed: 1 to 4 are icon units, 5 and 6 the
// exit units (5 for Indonesian, 6 for English, as the game picks them); unit 4
// is not clickable.
inline constexpr int kSampleUnitCount = 6;

// The paths of the web pages' stand-ins.
inline constexpr const char* kAppsPage = "/brand/tovika";
inline constexpr const char* kAppsMoved = "/moved";
inline constexpr const char* kAppsBroken = "/broken";
inline constexpr const char* kStoreFull = "/full";
inline constexpr const char* kStoreMoved = "/moved";
inline constexpr const char* kStoreBroken = "/broken";

class SampleServers {
public:
    explicit SampleServers(SampleOptions options = {});
    ~SampleServers();

    bool start(std::string* error = nullptr);
    void stop();

    Server& server(Service service);
    std::string baseUrl(Service service) const;
    // The name the game's server registry knows the service by
    // ("content-server", "platform-server", "native-ad-network",
    // "geolocation-service", "store-page", "apps-page").
    static const char* serviceName(Service service);
    // (name, base address) of every service, as the runner's --net takes them.
    std::vector<std::pair<std::string, std::string>> baseUrls() const;

    // Sample answers, also for tests that check what the game made of them.
    static std::string feedJson(const std::string& platformBaseUrl);
    static std::string nativeAdJson(const std::string& nativeBaseUrl);
    static std::string geolocationJson();

private:
    void addRoutes();
    std::array<std::unique_ptr<Server>, 6> servers_;
};

}  // namespace loopback
