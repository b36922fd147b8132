/*
 * Joins the redirect path and the encoded package; the app's own link passes the package name from
 * GlobalVar.
 */
#include "core/store_link.h"

#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"

std::string storeLinkForPackage(const std::string& package) {
    return serverUrl(GameServer::PlatformServer, "/v1/redirect/qz/" + percentEncoded(package));
}

std::string storeLink() { return storeLinkForPackage(GlobalVar::jniGetPackageName()); }
