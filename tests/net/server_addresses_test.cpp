#include <gtest/gtest.h>

#include <set>

#include "platform/net/server_addresses.h"

namespace {

using eng::ServerAddresses;
using eng::ServerName;

class ServerAddressesTest : public ::testing::Test {
protected:
    void TearDown() override { ServerAddresses::clearOverrides(); }
};

TEST_F(ServerAddressesTest, EveryServerHasAnHttpsDefaultAndAUniqueName) {
    std::set<std::string> names;
    for (ServerName server : eng::kAllServerNames) {
        const std::string base = ServerAddresses::baseUrl(server);
        EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
        EXPECT_TRUE(eng::isHttpOrHttpsUrl(base)) << base;
        EXPECT_NE(base.back(), '/');
        names.insert(ServerAddresses::textName(server));
        EXPECT_EQ(ServerAddresses::fromTextName(ServerAddresses::textName(server)), server);
    }
    EXPECT_EQ(names.size(), eng::kAllServerNames.size());
}

TEST_F(ServerAddressesTest, OverridesPointOneServerElsewhereUntilCleared) {
    ASSERT_TRUE(ServerAddresses::setOverride(ServerName::PlatformServer, "http://127.0.0.1:4242/"));
    EXPECT_EQ(ServerAddresses::url(ServerName::PlatformServer, "/cross/v1/ads_request/p/android"),
              "http://127.0.0.1:4242/cross/v1/ads_request/p/android");
    EXPECT_EQ(ServerAddresses::baseUrl(ServerName::ContentServer),
              ServerAddresses::buildDefault(ServerName::ContentServer));
    ServerAddresses::clearOverride(ServerName::PlatformServer);
    EXPECT_EQ(ServerAddresses::baseUrl(ServerName::PlatformServer),
              ServerAddresses::buildDefault(ServerName::PlatformServer));
}

TEST_F(ServerAddressesTest, RunnerArgumentsAreCheckedBeforeTheyApply) {
    struct Case {
        const char* argument;
        bool accepted;
    };
    const Case cases[] = {
        {"native-ad-network=http://127.0.0.1:9000", true},
        {"apps-page=HTTPS://apps.local", true},
        {"native-ad-network", false},
        {"nativeads=http://127.0.0.1:9000", false},
        {"geolocation-service=ftp://127.0.0.1", false},
        {"geolocation-service=file:///etc", false},
        {"geolocation-service=http://", false},
        {"geolocation-service=", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ServerAddresses::applyArgument(c.argument, &error), c.accepted) << c.argument;
        EXPECT_EQ(error.empty(), c.accepted) << c.argument << ": " << error;
    }
    EXPECT_EQ(ServerAddresses::baseUrl(ServerName::NativeAdNetwork), "http://127.0.0.1:9000");
    EXPECT_EQ(ServerAddresses::baseUrl(ServerName::GeolocationService),
              ServerAddresses::buildDefault(ServerName::GeolocationService));
}

}  // namespace
