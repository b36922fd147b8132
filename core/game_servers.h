#pragma once
// The servers the game talks to, under the names the platform and the
// runner's "--net NAME=URL" know them by; the defaults are build settings.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/game_names.h"

enum class GameServer {
    ContentServer,       // install and open pings
    PlatformServer,      // house-ads feed, view pings, click-throughs
    NativeAdNetwork,     // native-ad requests
    GeolocationService,  // IP geolocation
    StorePage,           // the store server's page of this app
    AppsPage,            // the apps server's more-apps page
};

// "content-server", "platform-server", "native-ad-network",
// "geolocation-service", "store-page", "apps-page".
const char* serverName(GameServer server);
// The server's base address (pointed elsewhere, or the default) followed by
// pathAndQuery ("/api/app_open?key=...").
std::string serverUrl(GameServer server, std::string_view pathAndQuery);

// The maker's store link for this app on the platform server
// ("/v1/redirect/qz/<package>"), opened in the system browser.
std::string storeRedirectUrl();

// The text whose presence anywhere in an address keeps a link inside the
// store page: the build setting, unless a runner or test that points the
// store page elsewhere has set its own (a start-up value, like the addresses).
std::string storeDomain();
void setStoreDomainOverride(std::string domain);
void clearStoreDomainOverride();

// Every server with its default, as the game gives them to the platform.
std::vector<eng::ServerEntry> gameServerTable();
