/*
 * Turns a GameServer value into a full address by way of one table of names and defaults.
 * serverUrl hands the platform only the name and the path, while the default addresses go out
 * through gameServerTable. The store domain is kept apart from the table, as an optional override
 * behind a mutex.
 */
#include "core/game_servers.h"

#include <array>
#include <mutex>
#include <optional>

#include "build_settings.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"
#include "platform/net/server_addresses.h"

namespace {

struct ServerRow {
    GameServer server;
    const char* name;
    const char* defaultBaseUrl;
};

constexpr std::array kServers{
    ServerRow{GameServer::ContentServer, "content-server", settings::kContentServerUrl},
    ServerRow{GameServer::PlatformServer, "platform-server", settings::kPlatformServerUrl},
    ServerRow{GameServer::NativeAdNetwork, "native-ad-network", settings::kNativeAdNetworkUrl},
    ServerRow{GameServer::GeolocationService, "geolocation-service", settings::kGeolocationServiceUrl},
    ServerRow{GameServer::StorePage, "store-page", settings::kStorePageUrl},
    ServerRow{GameServer::AppsPage, "apps-page", settings::kAppsPageUrl},
};

struct DomainOverride {
    std::mutex mutex;
    std::optional<std::string> domain;
};
DomainOverride& domainOverride() {
    // Allocated once and never deleted, so the mutex and the text remain usable even while other
    // statics are being destroyed at exit.
    static auto* override = new DomainOverride();
    return *override;
}

}  // namespace

const char* serverName(GameServer server) {
    for (const ServerRow& row : kServers) {
        if (row.server == server) return row.name;
    }
    // Reached only by a value without a row in kServers, so a new GameServer needs a row there
    // too.
    return "";
}

std::string serverUrl(GameServer server, std::string_view pathAndQuery) {
    return eng::ServerAddresses::url(serverName(server), pathAndQuery);
}

std::vector<eng::ServerEntry> gameServerTable() {
    std::vector<eng::ServerEntry> table;
    for (const ServerRow& row : kServers) table.push_back({row.name, row.defaultBaseUrl});
    return table;
}

std::string storeRedirectUrl() {
    // Encoding keeps the package name within one path segment: a '/' in it would become %2F.
    return serverUrl(GameServer::PlatformServer, "/v1/redirect/qz/" + percentEncoded(GlobalVar::jniGetPackageName()));
}

std::string storeDomain() {
    DomainOverride& o = domainOverride();
    std::lock_guard lock(o.mutex);
    // The result is a copy made under the lock, so a later override cannot change it in the
    // caller's hands.
    return o.domain.value_or(settings::kStoreDomain);
}

void setStoreDomainOverride(std::string domain) {
    DomainOverride& o = domainOverride();
    std::lock_guard lock(o.mutex);
    // An empty text still counts as an override; only clearStoreDomainOverride brings the build
    // setting back.
    o.domain = std::move(domain);
}

void clearStoreDomainOverride() {
    DomainOverride& o = domainOverride();
    std::lock_guard lock(o.mutex);
    o.domain.reset();
}
