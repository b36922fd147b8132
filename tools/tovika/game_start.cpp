/*
 * Checks the asset folder, settles on a writable data folder and turns the command line into
 * launch options. Folder problems come back as a refused status with a message for the user.
 * Making the launch options also changes settings of the whole process: the web view font, the
 * server addresses, the store domain and the Java host.
 */
#include "game_start.h"

#include "core/game_servers.h"
#include "java_host.h"
#include "platform/base/log.h"
#include "platform/net/server_addresses.h"
#include "platform/web/web_view.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tovika {
namespace fs = std::filesystem;

constexpr const char* kWebAddressFont = "fonts/arialbd.ttf";
constexpr float kWebAddressSize = 18;

eng::Status checkAssetFolder(const std::string& folder) {
    // With an error code the filesystem calls report failure through their result instead of
    // throwing, so an unreadable folder counts as missing.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return eng::Status::refused("assets folder '" + folder + "' does not exist or is not a folder");
    }
    const fs::path packs = fs::path(folder) / "tpack";
    bool anyPack = false;
    if (fs::is_directory(packs, ec)) {
        // Looks only at the folder's own entries and stops at the first .plist. An error while
        // listing ends the loop, and the folder then counts as having no packs.
        for (fs::directory_iterator it(packs, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == ".plist") {
                anyPack = true;
                break;
            }
        }
    }
    if (!anyPack) {
        return eng::Status::refused("assets folder '" + folder +
                                    "' has no texture packs (tpack/*.plist); point --assets at a built asset tree");
    }
    return eng::Status::done();
}

eng::StatusOr<std::string> prepareDataFolder(const RunnerOptions& options) {
    std::error_code ec;
    std::string folder;
    if (!options.dataDir.empty()) {
        folder = options.dataDir;
    } else if (options.mode == Mode::Play) {
        // An unset or empty HOME falls back to /tmp, which gives "/tmp/.local/share/tovika".
        const char* home = std::getenv("HOME");
        folder = std::string(home && *home ? home : "/tmp") + "/.local/share/tovika";
    } else {
        // Every run without --data starts as a fresh install.
        std::string pattern = (fs::temp_directory_path(ec) / "tovika-run-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the six X's, so afterwards the
        // pattern is the path.
        if (!mkdtemp(pattern.data())) {
            return eng::Status::refused("cannot make a temporary data folder under " + pattern);
        }
        folder = pattern;
    }
    // The check on the next line decides, not this call's result: a folder that already exists is
    // fine, and one that could not be made is refused there.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return eng::Status::refused("data folder '" + folder + "' cannot be made");
    // The folder is known to exist, so the string is not empty and back() is valid. "/data"
    // becomes "/data/".
    if (folder.back() != '/') folder += '/';
    return folder;
}

void reportScreen(const char* mode, const std::string& screen) {
    std::printf("tovika %s: screen %s\n", mode, screen.c_str());
    // Output to a pipe or file is buffered in blocks, so without the flush a waiting reader would
    // see the line late.
    std::fflush(stdout);
}

namespace {

// The store page's links stay inside when they lead to the server the store
// page comes from: a stand-in's "127.0.0.1:4321" rather than the maker's domain.
void pointStoreDomainAtStorePage() {
    const std::string base = eng::ServerAddresses::baseUrl(serverName(GameServer::StorePage));
    // With the default address the store's own domain applies, so an override set earlier is
    // removed.
    if (base == eng::ServerAddresses::gameDefault(serverName(GameServer::StorePage))) {
        clearStoreDomainOverride();
        return;
    }
    const size_t start = base.find("://");
    setStoreDomainOverride(start == std::string::npos ? base : base.substr(start + 3));
}

}  // namespace

driver::LaunchOptions launchOptionsFor(const RunnerOptions& options, const std::string& dataFolder) {
    driver::LaunchOptions launch;
    launch.framePixels = options.frame;
    launch.assetRoot = options.assetDir;
    launch.writablePath = dataFolder;
    launch.seed = options.seed;
    // Web views show their page's address in one of the package's fonts.
    eng::WebView::setAddressFont(kWebAddressFont, kWebAddressSize);
    // These have to be applied before the store domain is worked out, since that reads the
    // resulting address.
    for (const std::string& address : options.serverAddresses) eng::ServerAddresses::applyArgument(address);
    pointStoreDomainAtStorePage();
    // The library is marked as loaded only when the host started; otherwise the field keeps its
    // default and the launch goes on.
    if (eng::Status host = startHost(options.hostAnswers); host.ok()) {
        launch.libraryLoad = driver::LaunchOptions::LibraryLoad::AlreadyLoaded;
    } else {
        eng::logWarning("tovika", host.message());
    }
    return launch;
}

}  // namespace tovika
