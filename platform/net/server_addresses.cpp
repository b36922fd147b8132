/*
 * Resolves a server name to the address requests should use: an override from a process-wide map
 * if there is one, else the default in the game's server table. Overrides enter through
 * setOverride, which checks name and address and strips trailing slashes; applyArgument splits its
 * text and then goes the same way. The map is touched under one mutex, and lookups return copies,
 * so a later change does not alter an address already handed out.
 */
#include "platform/net/server_addresses.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/base/game_names.h"
#include "platform/net/url_masking.h"

namespace eng {
namespace {

struct OverrideState {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, std::string, std::less<>> overrides;
};

OverrideState& state() {
    static OverrideState* s = new OverrideState();  // never destroyed: ad threads read it during exit
    return *s;
}

std::string withoutTrailingSlash(std::string_view url) {
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

// Only text is folded to lower case, so prefix must already be lower case.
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

bool ServerAddresses::isKnown(std::string_view server) {
    for (const ServerEntry& entry : gameNames().servers) {
        if (entry.name == server) return true;
    }
    return false;
}

std::string ServerAddresses::gameDefault(std::string_view server) {
    for (const ServerEntry& entry : gameNames().servers) {
        if (entry.name == server) return withoutTrailingSlash(entry.defaultBaseUrl);
    }
    return {};
}

std::string ServerAddresses::baseUrl(std::string_view server) {
    {
        std::lock_guard lock(state().mutex);
        const auto found = state().overrides.find(server);
        if (found != state().overrides.end()) return found->second;
    }
    // Reached with the lock released, since the game's table is not guarded by this mutex.
    return gameDefault(server);
}

std::string ServerAddresses::url(std::string_view server, std::string_view pathAndQuery) {
    return baseUrl(server) + std::string(pathAndQuery);
}

bool ServerAddresses::setOverride(std::string_view server, std::string_view baseUrl) {
    if (!isKnown(server) || !isHttpOrHttpsUrl(baseUrl)) return false;
    std::string value = withoutTrailingSlash(baseUrl);
    std::lock_guard lock(state().mutex);
    state().overrides[std::string(server)] = std::move(value);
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
    if (!isKnown(name)) return fail("unknown server name '" + std::string(name) + "'");
    // The name was checked just above, so a refusal here is about the address. It is masked
    // because its query may carry a key.
    if (!setOverride(name, url)) return fail("not an http or https address: '" + maskedUrl(url) + "'");
    return true;
}

void ServerAddresses::clearOverride(std::string_view server) {
    std::lock_guard lock(state().mutex);
    if (const auto found = state().overrides.find(server); found != state().overrides.end()) {
        state().overrides.erase(found);
    }
}

void ServerAddresses::clearOverrides() {
    std::lock_guard lock(state().mutex);
    state().overrides.clear();
}

}  // namespace eng
