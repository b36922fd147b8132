/*
 * Builds the start pings' addresses and hands them to the shared HTTP client. A stored flag
 * decides whether the install ping goes out before the open ping; each ping then has its address
 * built, its scheme checked and its request made in one step.
 */
#include "screens/start_pings.h"

#include <cctype>

#include "build_settings.h"
#include "core/game_servers.h"
#include "core/game_tables.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"
#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/url_masking.h"
#include "platform/store/key_value_store.h"

namespace {

const char* pingPath(StartPing ping) {
    return ping == StartPing::Install ? "/api/app_install" : "/api/app_open";
}

bool isHttps(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        // The cast is needed because tolower is undefined for the negative values a plain char can
        // hold.
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return true;
}

// The key travels in the query: only over https, also after a redirect, and
// only masked in any log line.
void send(StartPing ping, const std::string& packageName) {
    const std::string url = startPingUrl(ping, packageName);
    if (!isHttps(url)) {
        eng::logWarning("splash", "start ping not sent, the content server is not https: " + eng::maskedUrl(url));
        return;
    }
    eng::HttpClient::shared().get(url, nullptr, eng::AllowedSchemes::HttpsOnly);
}

}  // namespace

std::string startPingUrl(StartPing ping, std::string_view packageName) {
    const std::string pathAndQuery = std::string(pingPath(ping)) + "?key=" + settings::kContentServerKey +
                                     "&platform=android&package=" + percentEncoded(packageName);
    return serverUrl(GameServer::ContentServer, pathAndQuery);
}

void sendStartPings() {
    auto& store = eng::KeyValueStore::shared();
    const std::string packageName = GlobalVar::jniGetPackageName();
    if (store.getBool(game::keys::kFirstStart, true)) {
        store.setBool(game::keys::kFirstStart, false);
        send(StartPing::Install, packageName);
    }
    // Outside the branch, so a first start sends two pings, install and then open.
    send(StartPing::Open, packageName);
}
