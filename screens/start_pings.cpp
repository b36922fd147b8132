#include "screens/start_pings.h"

#include "build_settings.h"
#include "core/game_tables.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"
#include "platform/net/http_client.h"
#include "platform/net/server_addresses.h"
#include "platform/store/key_value_store.h"

namespace {

const char* pingPath(StartPing ping) {
    return ping == StartPing::Install ? "/api/app_install" : "/api/app_open";
}

// The HTTP client logs the address with its query values masked, so the key stays out of the log.
void send(StartPing ping, const std::string& packageName) {
    eng::HttpClient::shared().get(startPingUrl(ping, packageName));
}

}  // namespace

std::string startPingUrl(StartPing ping, std::string_view packageName) {
    const std::string pathAndQuery = std::string(pingPath(ping)) + "?key=" + settings::kContentServerKey +
                                     "&platform=android&package=" + percentEncoded(packageName);
    return eng::ServerAddresses::url(eng::ServerName::ContentServer, pathAndQuery);
}

void sendStartPings() {
    auto& store = eng::KeyValueStore::shared();
    const std::string packageName = GlobalVar::jniGetPackageName();
    if (store.getBool(game::keys::kFirstStart, true)) {
        store.setBool(game::keys::kFirstStart, false);
        send(StartPing::Install, packageName);
    }
    send(StartPing::Open, packageName);
}
