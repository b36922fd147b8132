#include "platform/net/server_addresses.h"

#include <cctype>
#include <map>
#include <mutex>

#include "build_settings.h"
#include "platform/net/url_masking.h"

namespace eng {
namespace {

struct OverrideState {
    std::mutex mutex;
    std::map<ServerName, std::string> overrides;
};

OverrideState& state() {
    static OverrideState* s = new OverrideState();  // never destroyed: ad threads read it during exit
    return *s;
}

std::string withoutTrailingSlash(std::string_view url) {
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isHttpOrHttpsUrl(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

const char* ServerAddresses::textName(ServerName server) {
    switch (server) {
        case ServerName::ContentServer: return "content-server";
        case ServerName::PlatformServer: return "platform-server";
        case ServerName::NativeAdNetwork: return "native-ad-network";
        case ServerName::GeolocationService: return "geolocation-service";
        case ServerName::StorePage: return "store-page";
        case ServerName::AppsPage: return "apps-page";
    }
    return "unknown";
}

std::optional<ServerName> ServerAddresses::fromTextName(std::string_view name) {
    for (ServerName server : kAllServerNames) {
        if (name == textName(server)) return server;
    }
    return std::nullopt;
}

std::string ServerAddresses::buildDefault(ServerName server) {
    switch (server) {
        case ServerName::ContentServer: return withoutTrailingSlash(settings::kContentServerUrl);
        case ServerName::PlatformServer: return withoutTrailingSlash(settings::kPlatformServerUrl);
        case ServerName::NativeAdNetwork: return withoutTrailingSlash(settings::kNativeAdNetworkUrl);
        case ServerName::GeolocationService: return withoutTrailingSlash(settings::kGeolocationServiceUrl);
        case ServerName::StorePage: return withoutTrailingSlash(settings::kStorePageUrl);
        case ServerName::AppsPage: return withoutTrailingSlash(settings::kAppsPageUrl);
    }
    return {};
}

std::string ServerAddresses::baseUrl(ServerName server) {
    {
        std::lock_guard lock(state().mutex);
        const auto found = state().overrides.find(server);
        if (found != state().overrides.end()) return found->second;
    }
    return buildDefault(server);
}

std::string ServerAddresses::url(ServerName server, std::string_view pathAndQuery) {
    return baseUrl(server) + std::string(pathAndQuery);
}

bool ServerAddresses::setOverride(ServerName server, std::string_view baseUrl) {
    if (!isHttpOrHttpsUrl(baseUrl)) return false;
    std::string value = withoutTrailingSlash(baseUrl);
    std::lock_guard lock(state().mutex);
    state().overrides[server] = std::move(value);
    return true;
}

bool ServerAddresses::applyArgument(std::string_view nameEqualsUrl, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const size_t equals = nameEqualsUrl.find('=');
    if (equals == std::string_view::npos) return fail("expected NAME=URL");
    const std::string_view name = nameEqualsUrl.substr(0, equals);
    const std::string_view url = nameEqualsUrl.substr(equals + 1);
    const auto server = fromTextName(name);
    if (!server) return fail("unknown server name '" + std::string(name) + "'");
    if (!setOverride(*server, url)) return fail("not an http or https address: '" + maskedUrl(url) + "'");
    return true;
}

void ServerAddresses::clearOverride(ServerName server) {
    std::lock_guard lock(state().mutex);
    state().overrides.erase(server);
}

void ServerAddresses::clearOverrides() {
    std::lock_guard lock(state().mutex);
    state().overrides.clear();
}

}  // namespace eng
