#pragma once
// The game started headless with an in-process host that names the package
// and a loopback content server that receives the start pings.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "core/game_servers.h"
#include "harness/fake_host.h"
#include "host/host_classes.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/engine_time.h"
#include "platform/base/random.h"
#include "platform/jni/host_call_log.h"
#include "platform/net/net_activity.h"
#include "platform/net/net_limits.h"
#include "platform/net/net_log.h"
#include "platform/net/server_addresses.h"
#include "platform/scene/director.h"
#include "platform/sprite/placeholder_log.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "support/game_fixture.h"
#include "tools/loopback/loopback_server.h"

namespace splash_test {

using namespace std::chrono_literals;

inline constexpr const char* kPackageName = "com.tarvostudio.tovikasayur";
inline constexpr const char* kInstallPath = "/api/app_install";
inline constexpr const char* kOpenPath = "/api/app_open";
inline constexpr auto kPingWait = 10s;

class SplashTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;",
                       std::string(kPackageName));
        host.setAnswer(HostClass::kFirebaseWrapper, "logScreen", "(Ljava/lang/String;)V", std::monostate{});
        host.setAnswer(HostClass::kAdMobBannerWrapper, "hideBanner", "()V", std::monostate{});
        std::string error;
        ASSERT_TRUE(content.start(&error)) << error;
        trustContentServer();
        content.serve(kInstallPath, loopback::Response::text(200, "ok"));
        content.serve(kOpenPath, loopback::Response::text(200, "ok"));
        ASSERT_TRUE(eng::ServerAddresses::setOverride(serverName(GameServer::ContentServer), content.baseUrl()));
        freshProcess();
    }

    void TearDown() override {
        EXPECT_TRUE(eng::waitUntilNetworkIdle(15s)) << "pings still in flight";
        GameTest::TearDown();
        eng::ServerAddresses::clearOverride(serverName(GameServer::ContentServer));
        eng::resetNetLimits();
        content.stop();
        std::filesystem::remove(certificateFile);
    }

    // The pings go only to https: the client trusts the loopback server's own certificate.
    void trustContentServer() {
        const std::string name =
            "tovika-splash-" + std::to_string(::getpid()) + "-" + std::to_string(content.port()) + ".pem";
        certificateFile = std::filesystem::temp_directory_path() / name;
        std::ofstream(certificateFile, std::ios::trunc) << content.certificatePem();
        eng::NetLimits limits = eng::NetLimits::fromBuildSettings();
        limits.trustedCertificatesFile = certificateFile.string();
        eng::setNetLimits(limits);
    }

    // A new process on the same stored data: same draws, empty caches and records.
    void freshProcess() { game.shutdown(); }

    // Steps until the running screen is `name`; false when it never was.
    bool runUntilScreen(const std::string& name, int maxFrames = 60 * 30) {
        return game.runUntil([&] { return game.screenClassName() == name; }, maxFrames);
    }

    // The frame at which the screen `name` came in; 0 when it never did.
    static uint64_t arrivalFrame(const std::string& name) {
        for (const auto& t : eng::Director::instance().transitionLog()) {
            if (t.incomingLayerClass == name) return t.frame;
        }
        return 0;
    }

    // The key must stay out of every record a person or a tool may read.
    void expectKeyNowhere() {
        const std::string key = settings::kContentServerKey;
        for (const eng::LogLine& line : eng::capturedLog()) {
            EXPECT_EQ(line.text.find(key), std::string::npos) << "the key is in a log line tagged " << line.tag;
        }
        for (const eng::NetLogEntry& entry : eng::NetLog::entries()) {
            EXPECT_EQ(entry.maskedUrl.find(key), std::string::npos) << "the key is in the request log";
        }
    }

    eng::FakeHost host;
    eng::ScopedHostBackend useHost{host};
    loopback::Server content{httpsOnLoopback()};
    std::filesystem::path certificateFile;

private:
    static loopback::ServerOptions httpsOnLoopback() {
        loopback::ServerOptions options;
        options.scheme = loopback::Scheme::Https;
        return options;
    }
};

}  // namespace splash_test
