#include <gtest/gtest.h>

#include <set>

#include "core/game_servers.h"
#include "platform/base/game_names.h"
#include "platform/net/server_addresses.h"

namespace {

using eng::ServerAddresses;

class ServerAddressesTest : public ::testing::Test {
protected:
    void TearDown() override { ServerAddresses::clearOverrides(); }
};

TEST_F(ServerAddressesTest, EveryServerOfTheGameHasAnHttpsDefaultAndAUniqueName) {
    std::set<std::string> names;
    for (const eng::ServerEntry& entry : eng::gameNames().servers) {
        EXPECT_TRUE(ServerAddresses::isKnown(entry.name)) << entry.name;
        const std::string base = ServerAddresses::baseUrl(entry.name);
        EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
        EXPECT_TRUE(eng::isHttpOrHttpsUrl(base)) << base;
        EXPECT_NE(base.back(), '/');
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), eng::gameNames().servers.size());
    EXPECT_EQ(names.size(), 6u);
    EXPECT_TRUE(names.contains(serverName(GameServer::AppsPage)));
}

TEST_F(ServerAddressesTest, OverridesPointOneServerElsewhereUntilCleared) {
    const char* platform = serverName(GameServer::PlatformServer);
    const char* content = serverName(GameServer::ContentServer);
    ASSERT_TRUE(ServerAddresses::setOverride(platform, "http://127.0.0.1:4242/"));
    EXPECT_EQ(serverUrl(GameServer::PlatformServer, "/cross/v1/ads_request/p/android"),
              "http://127.0.0.1:4242/cross/v1/ads_request/p/android");
    EXPECT_EQ(ServerAddresses::baseUrl(content), ServerAddresses::gameDefault(content));
    ServerAddresses::clearOverride(platform);
    EXPECT_EQ(ServerAddresses::baseUrl(platform), ServerAddresses::gameDefault(platform));
}

TEST_F(ServerAddressesTest, ServersTheGameDoesNotNameAreRefused) {
    EXPECT_FALSE(ServerAddresses::isKnown("nativeads"));
    EXPECT_FALSE(ServerAddresses::setOverride("nativeads", "http://127.0.0.1:9000"));
    EXPECT_EQ(ServerAddresses::baseUrl("nativeads"), "");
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
    EXPECT_EQ(ServerAddresses::baseUrl("native-ad-network"), "http://127.0.0.1:9000");
    EXPECT_EQ(ServerAddresses::baseUrl("geolocation-service"), ServerAddresses::gameDefault("geolocation-service"));
}

}  // namespace
