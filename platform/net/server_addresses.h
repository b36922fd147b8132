#pragma once
// Base addresses of the servers the game talks to (scheme, host, optional
// port; never a trailing slash), by the names the game gives them
// (game_names.h). Defaults are the game's; tests and the desktop runner
// ("--net NAME=URL") point them elsewhere at run time. Safe from any thread.

#include <string>
#include <string_view>

namespace eng {

class ServerAddresses {
public:
    static bool isKnown(std::string_view server);

    // The game's default; empty for a server it does not name.
    static std::string gameDefault(std::string_view server);
    // The override when one is set, else the game's default.
    static std::string baseUrl(std::string_view server);
    // Base address followed by pathAndQuery ("/api/app_open?key=...").
    static std::string url(std::string_view server, std::string_view pathAndQuery);

    // Only known servers, and http and https addresses with a host, are
    // taken; a trailing slash is dropped.
    static bool setOverride(std::string_view server, std::string_view baseUrl);
    // "NAME=URL" as the desktop runner's --net gives it; false with a reason
    // in *error when the name is unknown or the address unusable.
    static bool applyArgument(std::string_view nameEqualsUrl, std::string* error = nullptr);
    static void clearOverride(std::string_view server);
    static void clearOverrides();
};

// True for "http://host..." and "https://host..." (case-insensitive scheme).
bool isHttpOrHttpsUrl(std::string_view url);

}  // namespace eng
