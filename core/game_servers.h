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

// Every server with its default, as the game gives them to the platform.
std::vector<eng::ServerEntry> gameServerTable();
