#pragma once
// Base addresses of the servers the game talks to (scheme, host, optional
// port; never a trailing slash). Defaults are the https build settings; tests
// and the desktop runner ("--net NAME=URL") point them elsewhere at run time.
// Safe from any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class ServerName {
    ContentServer,       // install and open pings
    PlatformServer,      // house-ads feed, view pings, click-throughs
    NativeAdNetwork,     // native-ad requests
    GeolocationService,  // IP geolocation
    StorePage,           // the store server's page of this app
    AppsPage,            // the apps server's more-apps page
};

inline constexpr std::array<ServerName, 6> kAllServerNames{
    ServerName::ContentServer,      ServerName::PlatformServer, ServerName::NativeAdNetwork,
    ServerName::GeolocationService, ServerName::StorePage,      ServerName::AppsPage,
};

class ServerAddresses {
public:
    // "content-server", "platform-server", "native-ad-network",
    // "geolocation-service", "store-page", "apps-page".
    static const char* textName(ServerName server);
    static std::optional<ServerName> fromTextName(std::string_view name);

    static std::string buildDefault(ServerName server);
    // The override when one is set, else the build default.
    static std::string baseUrl(ServerName server);
    // Base address followed by pathAndQuery ("/api/app_open?key=...").
    static std::string url(ServerName server, std::string_view pathAndQuery);

    // Only http and https addresses with a host are taken; a trailing slash is dropped.
    static bool setOverride(ServerName server, std::string_view baseUrl);
    // "NAME=URL" as the desktop runner's --net gives it; false with a reason
    // in *error when the name is unknown or the address unusable.
    static bool applyArgument(std::string_view nameEqualsUrl, std::string* error = nullptr);
    static void clearOverride(ServerName server);
    static void clearOverrides();
};

// True for "http://host..." and "https://host..." (case-insensitive scheme).
bool isHttpOrHttpsUrl(std::string_view url);

}  // namespace eng
