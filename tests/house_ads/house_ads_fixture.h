/*
 * Prepares and clears away the surroundings of a house-ads test. SetUp starts a loopback server,
 * points the client's platform address at it, and gives the client an empty folder and a package
 * name; the serve helpers then put a feed and pictures on that server. A test serves first and
 * calls initAndSettle after, because init begins the feed download. Request counts and cached
 * files can be relied on once settle has returned true.
 */
#pragma once
// The house-ads client against a loopback platform server, in a scratch
// writable folder, with the in-process host giving the package name.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../net/net_fixture.h"
#include "ads/tarvo_internal_ads.h"
#include "core/game_servers.h"
#include "host/host_classes.h"
#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "harness/fake_host.h"
#include "platform/net/downloader.h"
#include "platform/net/server_addresses.h"
#include "platform/system/url_opener.h"
#include "tools/loopback/loopback_server.h"
#include "tools/loopback/png_maker.h"

namespace houseads {

using namespace std::chrono_literals;

inline constexpr const char* kPackage = "com.tarvostudio.tovikasayur";
// The path contains the package name, so it must change together with kPackage.
inline constexpr const char* kFeedPath = "/cross/v1/ads_request/com.tarvostudio.tovikasayur/android";

inline std::string picturePath(int id) { return "/pictures/unit" + std::to_string(id) + ".png"; }
inline std::string viewPath(int id) { return "/cross/v1/ads_view/" + std::to_string(id) + "/" + kPackage + "/android"; }
inline std::string clickPath(int id) {
    return "/cross/v1/ads_click/" + std::to_string(id) + "/" + kPackage + "/android";
}
inline std::string picture(int side = 64, int seed = 1) { return loopback::makeSamplePicture(side, side, seed); }

// Routes and feeds made against one server.
class HouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        eng::setNetLimits(nettest::testLimits());
        std::string error;
        ASSERT_TRUE(server.start(&error)) << error;
        ASSERT_TRUE(eng::ServerAddresses::setOverride(serverName(GameServer::PlatformServer), server.baseUrl()));
        // Process id and test name keep test programs that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("tovika-houseads-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        eng::FileUtils::setWritablePath(folder.string());
        host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", std::string(kPackage));
        eng::ProcessState::restart();
    }

    void TearDown() override {
        // The restart ends the retry thread first, so that it cannot start new requests; then the
        // network runs empty, and only then does the server stop and the folder go.
        eng::ProcessState::restart();
        EXPECT_TRUE(eng::waitUntilNetworkIdle(15s)) << "network work still in flight";
        server.stop();
        eng::ServerAddresses::clearOverride(serverName(GameServer::PlatformServer));
        eng::resetNetLimits();
        std::filesystem::remove_all(folder);
    }

    std::string pictureUrl(int id) const { return server.url(picturePath(id)); }

    // A unit of the feed with its picture on this server.
    std::string unit(int id, const std::string& name, int clickable = 1) const {
        // The name goes in unescaped, so it must not hold quotes or backslashes.
        return "{\"id_unit\": " + std::to_string(id) + ", \"name_unit\": \"" + name +
               "\", \"clickable\": " + std::to_string(clickable) + ", \"url_image\": \"" + pictureUrl(id) + "\"}";
    }
    static std::string feedOf(const std::string& units) { return "{\"title_en\": \"More apps\", \"ads\": [" + units + "]}"; }

    void serveFeed(const std::string& json) { server.serve(kFeedPath, loopback::Response::json(json)); }
    void servePicture(int id, std::string bytes = picture()) {
        server.serve(picturePath(id), loopback::Response::png(std::move(bytes)));
    }

    // Every retry due, download, parse and ping has ended.
    static bool settle() { return TarvoInternalAds::waitUntilSettled(15s); }

    // The engine's clock moves on as frames would move it.
    static void passSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since the cast alone would cut a product that
        // lands just under a whole number: 24.9 s is 1494 frames and 0.1 s is 6.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) eng::EngineTime::advance(1.0 / 60.0);
    }

    // The launch's part: folder emptied, retry thread, first feed download; then let it all end.
    void initAndSettle() {
        TarvoInternalAds::init();
        // ASSERT_TRUE returns from this helper only; the test itself goes on after a failed wait.
        ASSERT_TRUE(settle());
    }

    std::string cached(int id) const { return folder.string() + "/internal/unit" + std::to_string(id) + "_ads.png"; }

    static std::vector<std::string> openedUrls() {
        std::vector<std::string> out;
        for (const auto& r : eng::urlOpenLog()) out.push_back(r.url);
        return out;
    }

    loopback::Server server;
    std::filesystem::path folder;
    eng::FakeHost host;
    // Declared after host, so it is destroyed before the host it was given.
    eng::ScopedHostBackend useFakeHost{host};
};

}  // namespace houseads
