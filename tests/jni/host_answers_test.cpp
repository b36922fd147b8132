// What the host answers reaches the caller as it is: null strings as the
// empty text, booleans, numbers, and the body of the host's own web fetch.

#include <chrono>
#include <functional>

#include "core/global_var.h"
#include "host/host_bridge.h"
#include "java_host_test.h"
#include "tools/loopback/loopback_server.h"

namespace {

struct Script {
    const char* classPath;
    const char* method;
    const char* signature;
};

constexpr const char* kPlayGames = "com/tarvostudio/wrapper/CreativePlayGames";

}  // namespace

TEST_F(JavaHostTest, NullJavaStringsArriveAsTheEmptyText) {
    struct Case {
        Script script;
        std::function<std::string()> call;
    };
    // Both ways to a string are here, four GlobalVar forwarders and one direct bridge function,
    // with and without an argument.
    const std::vector<Case> cases = {
        {{kCreativeWrapper, "getPackageName", "()Ljava/lang/String;"}, [] { return GlobalVar::jniGetPackageName(); }},
        {{kCreativeWrapper, "getCountry", "()Ljava/lang/String;"}, [] { return GlobalVar::jniGetCountry(); }},
        {{kCreativeWrapper, "getUUID", "()Ljava/lang/String;"}, [] { return GlobalVar::jniGetUUID(); }},
        {{kCreativeWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;"},
         [] { return GlobalVar::jniGetStringFromURL("http://127.0.0.1:9/feed"); }},
        {{kPlayGames, "getPlayerNameGPGS", "()Ljava/lang/String;"}, [] { return GPGGetPlayerName(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.method);
        // std::nullopt scripts a Java null, which is not the same as scripting an empty string.
        ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(c.script.classPath, c.script.method, c.script.signature,
                                                    std::nullopt));
        EXPECT_EQ(c.call(), "");
        // A pending Java exception would upset the JNI calls that follow, so it is looked for
        // after each case, not just at the end.
        EXPECT_FALSE(exceptionPending());
    }
    EXPECT_TRUE(jniErrors().empty());
    // Every call was answered by the host, none failed.
    for (const auto& record : eng::hostCallLog()) EXPECT_EQ(record.outcome, eng::HostCallOutcome::Returned);
}

TEST_F(JavaHostTest, HostBooleansMapOneToOne) {
    struct Case {
        Script script;
        std::function<bool()> call;
    };
    // hasInternetAccess stands here twice because two C++ functions read it; each case scripts its
    // own answer, so the one left by the case before does not matter.
    const std::vector<Case> cases = {
        {{kCreativeWrapper, "isTablet", "()Z"}, [] { return GlobalVar::jniIsTablet(); }},
        {{kCreativeWrapper, "hasInternetAccess", "()Z"}, [] { return GlobalVar::jniHasInternet(); }},
        {{kCreativeWrapper, "hasInternetAccess", "()Z"}, [] { return isBannerLoaded(); }},
        {{kCreativeWrapper, "isAppInstalled", "(Ljava/lang/String;)Z"}, [] { return isAppInstalled("com.x"); }},
        {{kPlayGames, "getSignedInGPGS", "()Z"}, [] { return isGPGSignedIn(); }},
        {{kPlayGames, "isScoreLoaded", "(Ljava/lang/String;)Z"}, [] { return GPGIsScoreLoaded("board"); }},
        {{"com/tarvostudio/library/AdMobRewardedVideoWrapper", "isRewardedVideoLoaded", "()Z"},
         [] { return isRewardVideoAvailable(); }},
        {{"com/tarvostudio/library/AdMobTriggeredAdsWrapper", "isTriggeredAdsReady", "()Z"},
         [] { return isTriggeredAdsReady(); }},
        {{"com/tarvostudio/library/VmaxInterstitialVideoWrapper", "isInterstitialVideoAvailable", "()Z"},
         [] { return isInterstitialVideoAvailable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.method);
        // Going to false and back to true catches a function that returns a constant, and also one
        // that remembers its first answer.
        for (bool answer : {true, false, true}) {
            ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(c.script.classPath, c.script.method, c.script.signature,
                                                        answer ? "true" : "false"));
            EXPECT_EQ(c.call(), answer);
        }
    }
    // Unscripted, the stand-in reports a phone and a connection.
    ASSERT_TRUE(eng::JavaHostStandIn::reset());
    // The loop left isTablet scripted as true, so false here also shows that the reset dropped the
    // script.
    EXPECT_FALSE(GlobalVar::jniIsTablet());
    EXPECT_TRUE(GlobalVar::jniHasInternet());
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(JavaHostTest, IntegersAndFloatsPassUnchanged) {
    ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(kCreativeWrapper, "getVersionSDK", "()I", "-2147483648"));
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would be
    // applied to a wider type.
    EXPECT_EQ(getVersionSDK(), -2147483647 - 1);
    ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(kCreativeWrapper, "getDeviceCapabilityCode", "()I", "2147483647"));
    EXPECT_EQ(getDeviceCapabilityCode(), 2147483647);
    ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(kCreativeWrapper, "getAvailableMemory", "()F", "0.1"));
    // An exact comparison on purpose: 0.1 has no exact binary form, so the host must have rounded
    // the text to the same float as the literal.
    EXPECT_EQ(getAvailableMemory(), 0.1f);
    ASSERT_TRUE(eng::JavaHostStandIn::setAnswer(kPlayGames, "getScore", "(Ljava/lang/String;)I", "77"));
    EXPECT_EQ(GPGGetScore("weekly"), 77);
}

TEST_F(JavaHostTest, TheHostFetchesOverHttpWithinItsLimits) {
    // The read time-out is what ends "/late"; it leaves the answered fetches room on a loaded machine.
    ASSERT_TRUE(eng::JavaHostStandIn::setHttpLimits(std::chrono::milliseconds(5000), std::chrono::milliseconds(2000),
                                                    std::chrono::milliseconds(5000), 64));
    loopback::Server server;
    ASSERT_TRUE(server.start());
    // 17 bytes, well under the cap of 64, with a two-byte UTF-8 character that has to survive the
    // way through a Java string.
    server.serve("/ad", loopback::Response::text(200, "{\"ad\":\"sayur \xC3\xA9\"}"));
    server.serve("/missing", loopback::Response::text(404, "not here"));
    server.serve("/large", loopback::Response::text(200, std::string(65, 'x')));  // one byte over the cap
    server.serve("/late", loopback::Response::text(200, "late"));
    server.script("/late", loopback::Behaviour::noAnswer());

    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/ad?id=1").c_str()), "{\"ad\":\"sayur \xC3\xA9\"}");
    // The query is not part of the counted path, and the host must have asked once, without a
    // retry.
    EXPECT_EQ(server.requestCount("/ad"), 1u);
    // From here to the null address, a fetch that gives no usable body ends as the empty text,
    // whether the cause is the status, the size, the time, the scheme or the address. The caller
    // cannot tell these apart.
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/missing").c_str()), "");
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/large").c_str()), "");
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/late").c_str()), "");  // the read time-out ends it
    EXPECT_EQ(GlobalVar::jniGetStringFromURL("file:///etc/hostname"), "");
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(nullptr), "");
    // A scripted body replaces the fetch.
    ASSERT_TRUE(eng::JavaHostStandIn::setUrlBody("scripted"));
    // Nothing has to listen at this address, since the scripted body is returned in place of a
    // request.
    EXPECT_EQ(GlobalVar::jniGetStringFromURL("http://127.0.0.1:9/"), "scripted");
    EXPECT_TRUE(jniErrors().empty());
}
