#pragma once
// The game launched headless against loopback stand-ins of the ad network
// and the geolocation service, with an in-process host whose synchronous
// fetch makes a real GET. The client's ticks follow the frames stepped here.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ads/native_ads.h"
#include "build_settings.h"
#include "harness/fake_host.h"
#include "platform/base/engine_time.h"
#include "platform/jni/host_call_log.h"
#include "platform/net/http_client.h"
#include "platform/net/net_limits.h"
#include "platform/net/server_addresses.h"
#include "platform/system/url_opener.h"
#include "support/game_fixture.h"
#include "support/records.h"
#include "tools/loopback/sample_servers.h"

class NativeAdsTest : public GameTest {
protected:
    static constexpr const char* kWrapper = "com/tarvostudio/wrapper/CreativeWrapper";
    static constexpr const char* kFirebase = "com/tarvostudio/library/FirebaseWrapper";
    static constexpr const char* kOfflineTitle = "Tovika Belajar Buah";
    static constexpr const char* kOfflineText = "Belajar mengenal nama-nama buah semakin asyik bersama Tovika";
    static constexpr const char* kOfflinePackage = "com.tarvostudio.tovikabuah";
    static constexpr std::chrono::milliseconds kBound{15000};

    void SetUp() override {
        GameTest::SetUp();
        eng::NetLimits limits = eng::NetLimits::fromBuildSettings();
        limits.connectTimeout = std::chrono::milliseconds(1500);
        limits.totalTimeout = std::chrono::milliseconds(1500);
        limits.lowSpeedTime = std::chrono::seconds(1);
        eng::setNetLimits(limits);
        ASSERT_TRUE(servers.start());
        for (auto service : {loopback::Service::NativeAdNetwork, loopback::Service::GeolocationService}) {
            ASSERT_TRUE(eng::ServerAddresses::applyArgument(std::string(loopback::SampleServers::serviceName(service)) +
                                                            "=" + servers.baseUrl(service)));
        }
        host.setHandler(kWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
                        [](const std::vector<eng::HostValue>& arguments) -> eng::HostValue {
                            const auto answer = eng::HttpClient::shared().getAndWait(std::get<std::string>(arguments.at(0)));
                            return answer.succeeded() ? answer.body : std::string();
                        });
        host.setAnswer(kWrapper, "openOtherApp", "(Ljava/lang/String;)V", std::monostate{});
        host.setAnswer(kFirebase, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", std::monostate{});
        host.setAnswer(kFirebase, "logScreen", "(Ljava/lang/String;)V", std::monostate{});
        eng::clearUrlOpenLog();
        eng::clearHostCallLog();
    }

    void TearDown() override {
        game.shutdown();
        eng::ServerAddresses::clearOverrides();
        eng::resetNetLimits();
        servers.stop();
        GameTest::TearDown();
    }

    loopback::Server& network() { return servers.server(loopback::Service::NativeAdNetwork); }
    loopback::Server& geolocation() { return servers.server(loopback::Service::GeolocationService); }

    // Launches and lets the launch's geolocation look-up end.
    void start() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(NativeAds::waitUntilSettled(kBound));
    }

    // Steps frames until the engine's clock reads `seconds`, then lets the ticks and downloads end.
    void runTo(double seconds) {
        while (eng::EngineTime::now() < seconds - 1e-6) game.step();
        ASSERT_TRUE(NativeAds::waitUntilSettled(kBound));
    }

    // Launch, then the request at tick 5 (4 s after the tick of the launch) and its icon.
    void startOnline() {
        start();
        runTo(4.0);
        ASSERT_FALSE(NativeAds::snapshot().offlineMode);
    }

    // The host calls of one method since the log was last cleared.
    static std::vector<eng::HostCallRecord> hostCalls(const std::string& method) {
        return records::hostCallsOf(method);
    }

    static bool impressionsSettle() { return eng::HttpClient::shared().waitUntilIdle(kBound); }

    std::string writable(const std::string& name) const { return eng::FileUtils::writablePath() + name; }

    loopback::SampleServers servers;
    eng::FakeHost host;
    eng::ScopedHostBackend useFakeHost{host};
};
