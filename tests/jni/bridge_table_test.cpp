// Every bridge function reaches its own host class, method and signature with
// its arguments in order; the GlobalVar forwarders that need no host make no
// host call.

#include <functional>

#include "build_settings.h"
#include "core/global_var.h"
#include "host/host_bridge.h"
#include "java_host_test.h"
#include "platform/audio/audio_engine.h"
#include "platform/files/file_utils.h"
#include "platform/scene/director.h"
#include "platform/system/url_opener.h"

namespace {

using Args = std::vector<std::optional<std::string>>;

// Ties C++ functions to the Java calls they have to make, as rows of data that one checker goes
// through. A row holds a callable, the expected class, method and signature, and the arguments as
// text. The tests clear both call logs, run the callable and hand the expectations to
// expectOneHostCall(), which wants exactly one record in each log. The last two tests cover the
// functions that must leave the host alone: those that answer from settings or open an address,
// and the exit, which ends the engines instead.
struct BridgeCase {
    const char* function;
    std::function<void()> call;
    const char* classPath;
    const char* method;
    const char* signature;
    Args arguments;
};

constexpr const char* kLib = "com/tarvostudio/library/";
// The rows keep c_str() pointers into these strings, so they have to be objects that outlive the
// table. A temporary joined inside a row would be gone before the test reads it.
const std::string kVmaxBanner = std::string(kLib) + "VmaxBannerWrapperNoAPI";
const std::string kVmaxInterstitial = std::string(kLib) + "VmaxInterstitialWrapper";
const std::string kVmaxVideo = std::string(kLib) + "VmaxInterstitialVideoWrapper";
const std::string kChartboost = std::string(kLib) + "ChartboostWrapper";
const std::string kAdMobBanner = std::string(kLib) + "AdMobBannerWrapper";
const std::string kAdMobInterstitial = std::string(kLib) + "AdMobInterstitialAdsWrapper";
const std::string kAdMobRewarded = std::string(kLib) + "AdMobRewardedVideoWrapper";
const std::string kAdMobTriggered = std::string(kLib) + "AdMobTriggeredAdsWrapper";
const std::string kFirebase = std::string(kLib) + "FirebaseWrapper";
const std::string kAnalytics = std::string(kLib) + "AnalyticsWrapper";
const std::string kFacebook = std::string(kLib) + "FacebookWrapper";
constexpr const char* kPlayGames = "com/tarvostudio/wrapper/CreativePlayGames";
// The one class expected of the forwarders that do call the host, which is why their own Case
// struct has no class path.
constexpr const char* kCW = "com/tarvostudio/wrapper/CreativeWrapper";

// Built at the first call and kept. That comes after the strings above are constructed, since the
// tests run once main has started, and those strings are destroyed after the table.
const std::vector<BridgeCase>& bridgeTable() {
    // The method is spelled out in each row because the function's name does not give it:
    // showInterstitial and showCrossPromotion both expect showCrossInterstitial, and
    // isBannerLoaded and isInternetAvailable both expect hasInternetAccess. Arguments are compared
    // as text, so -3 is "-3" and true is "true". The null second text of showLoadingDialog is
    // expected as an empty string, not as std::nullopt. Names such as showBanner occur in two
    // classes, so there the class path is what tells the rows apart.
    static const std::vector<BridgeCase> table = {
        {"showBanner", [] { showBanner(); }, kVmaxBanner.c_str(), "showBanner", "()V", {}},
        {"hideBanner", [] { hideBanner(); }, kVmaxBanner.c_str(), "hideBanner", "()V", {}},
        {"changeBannerToTop", [] { changeBannerToTop(); }, kVmaxBanner.c_str(), "changeBannerToTop", "()V", {}},
        {"changeBannerToBottom", [] { changeBannerToBottom(); }, kVmaxBanner.c_str(), "changeBannerToBottom", "()V", {}},
        {"showInterstitial", [] { showInterstitial(); }, kChartboost.c_str(), "showCrossInterstitial", "()V", {}},
        {"showInterstitialID", [] { showInterstitialID(); }, kChartboost.c_str(), "showInterstitialID", "()V", {}},
        {"showInterstitialEN", [] { showInterstitialEN(); }, kChartboost.c_str(), "showInterstitialEN", "()V", {}},
        {"showInterstitialVideo", [] { showInterstitialVideo(); }, kVmaxVideo.c_str(), "showInterstitialVideo", "()V", {}},
        {"isInterstitialVideoAvailable", [] { isInterstitialVideoAvailable(); }, kVmaxVideo.c_str(),
         "isInterstitialVideoAvailable", "()Z", {}},
        {"isRewardVideoAvailable", [] { isRewardVideoAvailable(); }, kAdMobRewarded.c_str(), "isRewardedVideoLoaded",
         "()Z", {}},
        {"showCloseAds", [] { showCloseAds(); }, kVmaxInterstitial.c_str(), "showInterstitial", "()V", {}},
        {"showCloseAdsMust", [] { showCloseAdsMust(); }, kVmaxInterstitial.c_str(), "showInterstitialMust", "()V", {}},
        {"isTriggeredAdsReady", [] { isTriggeredAdsReady(); }, kAdMobTriggered.c_str(), "isTriggeredAdsReady", "()Z", {}},
        {"showBannerAdmob", [] { showBannerAdmob(); }, kAdMobBanner.c_str(), "showBanner", "()V", {}},
        {"hideBannerAdmob", [] { hideBannerAdmob(); }, kAdMobBanner.c_str(), "hideBanner", "()V", {}},
        {"showInterstitialAdmob", [] { showInterstitialAdmob(); }, kAdMobInterstitial.c_str(), "showInterstitialAds",
         "()V", {}},
        {"showRewardVideo", [] { showRewardVideo(); }, kAdMobRewarded.c_str(), "showRewardedVideo", "()V", {}},
        {"showTriggeredAds", [] { showTriggeredAds(); }, kAdMobTriggered.c_str(), "showTriggeredAds", "()V", {}},
        {"showCrossPromotion", [] { showCrossPromotion(); }, kChartboost.c_str(), "showCrossInterstitial", "()V", {}},
        {"logScreen", [] { logScreen("SceneMenu"); }, kFirebase.c_str(), "logScreen", "(Ljava/lang/String;)V",
         {"SceneMenu"}},
        {"logEvent", [] { logEvent("tap"); }, kFirebase.c_str(), "logScreen", "(Ljava/lang/String;)V", {"tap"}},
        {"logAction", [] { logAction("cat", "text"); }, kFirebase.c_str(), "logEvent",
         "(Ljava/lang/String;Ljava/lang/String;)V", {"cat", "text"}},
        {"logScreenGA", [] { logScreenGA("SceneBye"); }, kAnalytics.c_str(), "logScreen", "(Ljava/lang/String;)V",
         {"SceneBye"}},
        {"logEventGA", [] { logEventGA("cat", "text"); }, kAnalytics.c_str(), "logEvent",
         "(Ljava/lang/String;Ljava/lang/String;)V", {"cat", "text"}},
        {"isBannerLoaded", [] { isBannerLoaded(); }, kCW, "hasInternetAccess", "()Z", {}},
        {"isInternetAvailable", [] { isInternetAvailable(); }, kCW, "hasInternetAccess", "()Z", {}},
        {"getUUID", [] { getUUID(); }, kCW, "getUUID", "()Ljava/lang/String;", {}},
        {"getCountry", [] { getCountry(); }, kCW, "getCountry", "()Ljava/lang/String;", {}},
        {"displayToast", [] { displayToast("hello", -3); }, kCW, "showToast", "(Ljava/lang/String;I)V",
         {"hello", "-3"}},
        {"showMore", [] { showMore(); }, kCW, "showMore", "()V", {}},
        {"showRate", [] { showRate(); }, kCW, "showRate", "()V", {}},
        {"showMail", [] { showMail(); }, kCW, "showMail", "()V", {}},
        {"isAppInstalled", [] { isAppInstalled("com.a.b"); }, kCW, "isAppInstalled", "(Ljava/lang/String;)Z",
         {"com.a.b"}},
        {"openOtherApps", [] { openOtherApps("com.a.b"); }, kCW, "openOtherApp", "(Ljava/lang/String;)V", {"com.a.b"}},
        {"getStringFromURL", [] { getStringFromURL("http://127.0.0.1:9/x"); }, kCW, "getStringFromURL",
         "(Ljava/lang/String;)Ljava/lang/String;", {"http://127.0.0.1:9/x"}},
        {"getPackageName", [] { getPackageName(); }, kCW, "getPackageName", "()Ljava/lang/String;", {}},
        {"showLoadingDialog", [] { showLoadingDialog("one", nullptr); }, kCW, "showLoadingDialog",
         "(Ljava/lang/String;Ljava/lang/String;)V", {"one", ""}},
        {"hideLoadingDialog", [] { hideLoadingDialog(); }, kCW, "hideLoadingDialog", "()V", {}},
        {"isTablet", [] { isTablet(); }, kCW, "isTablet", "()Z", {}},
        {"getVersionSDK", [] { getVersionSDK(); }, kCW, "getVersionSDK", "()I", {}},
        {"getAvailableMemory", [] { getAvailableMemory(); }, kCW, "getAvailableMemory", "()F", {}},
        {"getDeviceCapabilityCode", [] { getDeviceCapabilityCode(); }, kCW, "getDeviceCapabilityCode", "()I", {}},
        {"showDialogUpdate", [] { showDialogUpdate(true); }, kCW, "showDialogUpdate", "(Z)V", {"true"}},
        {"copyScreenshot", [] { copyScreenshot("/data/a.png", "a.png"); }, kCW, "copyFileToSD",
         "(Ljava/lang/String;Ljava/lang/String;)V", {"/data/a.png", "a.png"}},
        {"exitApp", [] { exitApp(); }, kCW, "exit", "()V", {}},
        {"isGPGSignedIn", [] { isGPGSignedIn(); }, kPlayGames, "getSignedInGPGS", "()Z", {}},
        {"GPGOpenLeaderboard", [] { GPGOpenLeaderboard(); }, kPlayGames, "getLeaderboardGPGS", "()V", {}},
        {"GPGSubmitScore", [] { GPGSubmitScore(1234, "weekly"); }, kPlayGames, "submitScoreGPGS",
         "(ILjava/lang/String;)V", {"1234", "weekly"}},
        {"GPGGetPlayerName", [] { GPGGetPlayerName(); }, kPlayGames, "getPlayerNameGPGS", "()Ljava/lang/String;", {}},
        {"GPGIsScoreLoaded", [] { GPGIsScoreLoaded("weekly"); }, kPlayGames, "isScoreLoaded", "(Ljava/lang/String;)Z",
         {"weekly"}},
        {"GPGGetScore", [] { GPGGetScore("weekly"); }, kPlayGames, "getScore", "(Ljava/lang/String;)I", {"weekly"}},
        {"loginFB", [] { loginFB(); }, kFacebook.c_str(), "login", "()V", {}},
        {"shareFB", [] { shareFB(); }, "com/vestrogames/pindalboardgame/AppActivity", "share", "()V", {}},
        {"clearAllNotification", [] { clearAllNotification(); }, "com/tarvostudio/sorvanel/AppActivity",
         "clearAllNotification", "()V", {}},
        {"updateNotification", [] { updateNotification(5, "first", "second"); }, "com/tarvostudio/sorvanel/AppActivity",
         "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V", {"5", "first", "second"}},
    };
    return table;
}

// Compares two records of the same call: what arrived on the Java side, and what the engine logged
// on its own side with the outcome. A failed ASSERT leaves this helper but not the caller's loop,
// so the remaining rows still run; the caller's SCOPED_TRACE names the row that failed.
void expectOneHostCall(const char* classPath, const char* method, const char* signature, const Args& arguments) {
    const auto calls = eng::JavaHostStandIn::calls();
    // Exactly one: a function that asked the host twice, or not at all, fails here before calls[0]
    // is read.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, classPath);
    EXPECT_EQ(calls[0].method, method);
    EXPECT_EQ(calls[0].signature, signature);
    EXPECT_EQ(calls[0].arguments, arguments);
    const auto records = eng::hostCallLog();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].signature, signature);
    // Arrival in Java is not enough; the call must also have come back to the engine as Returned.
    EXPECT_EQ(records[0].outcome, eng::HostCallOutcome::Returned);
}

}  // namespace

TEST_F(JavaHostTest, EveryBridgeFunctionCallsItsOwnHostMethod) {
    // Change this number together with the table. It makes a row that was dropped by mistake show
    // up, which the loop alone would not notice.
    EXPECT_EQ(bridgeTable().size(), 55u);
    for (const BridgeCase& c : bridgeTable()) {
        SCOPED_TRACE(c.function);
        ASSERT_TRUE(eng::JavaHostStandIn::clearCalls());
        eng::clearHostCallLog();
        // The return value is dropped in the row's lambda; this test is about the request alone.
        c.call();
        expectOneHostCall(c.classPath, c.method, c.signature, c.arguments);
    }
    // Checked once after the loop, so it covers the JNI use of all the rows together.
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(JavaHostTest, ForwardersReachTheirBridgeFunctions) {
    struct Case {
        const char* forwarder;
        std::function<void()> call;
        const char* method;
        const char* signature;
        Args arguments;
    };
    // Set before the cases are built, because the screenshot forwarder gets a bare file name and
    // must put this directory in front of it.
    eng::FileUtils::setWritablePath(::testing::TempDir() + "tovika-jni-forwarders");
    // Read back instead of reusing the text given above, which has no separator at its end. The
    // expected path is this value with "a.png" directly after it, so the separator has to come
    // from FileUtils.
    const std::string writable = eng::FileUtils::writablePath();
    // The forwarder's name is not always the host's: jniOpenOtherApps has to reach openOtherApp,
    // and jniHasInternet reaches hasInternetAccess. The copy case expects two arguments from one,
    // the full source path and then the bare name.
    const std::vector<Case> cases = {
        {"jniGetPackageName", [] { GlobalVar::jniGetPackageName(); }, "getPackageName", "()Ljava/lang/String;", {}},
        {"jniGetStringFromURL", [] { GlobalVar::jniGetStringFromURL("http://127.0.0.1:9/a"); }, "getStringFromURL",
         "(Ljava/lang/String;)Ljava/lang/String;", {"http://127.0.0.1:9/a"}},
        {"jniIsTablet", [] { GlobalVar::jniIsTablet(); }, "isTablet", "()Z", {}},
        {"jniShowRate", [] { GlobalVar::jniShowRate(); }, "showRate", "()V", {}},
        {"jniShowMail", [] { GlobalVar::jniShowMail(); }, "showMail", "()V", {}},
        {"jniOpenOtherApps", [] { GlobalVar::jniOpenOtherApps("com.tarvostudio.other"); }, "openOtherApp",
         "(Ljava/lang/String;)V", {"com.tarvostudio.other"}},
        {"jniHasInternet", [] { GlobalVar::jniHasInternet(); }, "hasInternetAccess", "()Z", {}},
        {"jniGetCountry", [] { GlobalVar::jniGetCountry(); }, "getCountry", "()Ljava/lang/String;", {}},
        {"jniGetUUID", [] { GlobalVar::jniGetUUID(); }, "getUUID", "()Ljava/lang/String;", {}},
        {"jniShowMore", [] { GlobalVar::jniShowMore(); }, "showMore", "()V", {}},
        {"jniDisplayToast", [] { GlobalVar::jniDisplayToast("hi", 2); }, "showToast", "(Ljava/lang/String;I)V",
         {"hi", "2"}},
        {"jniCopyScreenshot", [] { GlobalVar::jniCopyScreenshot("a.png"); }, "copyFileToSD",
         "(Ljava/lang/String;Ljava/lang/String;)V", {writable + "a.png", "a.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forwarder);
        ASSERT_TRUE(eng::JavaHostStandIn::clearCalls());
        eng::clearHostCallLog();
        c.call();
        // The same check as for the bridge functions, so a forwarder that added a second host call
        // on the way would fail too.
        expectOneHostCall(kCW, c.method, c.signature, c.arguments);
    }
}

TEST_F(JavaHostTest, ForwardersWithoutAHostCall) {
    // The addresses are compared by index from 0 further down, so openings from before this test
    // must not be in the log.
    eng::clearUrlOpenLog();
    EXPECT_EQ(GlobalVar::jniGetName(), "");
    // The version comes from the build settings, so asking for it must not leave a trace in either
    // call log.
    EXPECT_EQ(GlobalVar::jniGetVersion(), settings::kVersionName);
    GlobalVar::jniShowUrl("https://store.example/app?id=1");
    GlobalVar::jniShowFB();
    GlobalVar::jniShowTwitter();
    GlobalVar::jniShowGooglePlus();
    GlobalVar::jniShowInstagram();
    // Checked in both logs: the first shows that nothing arrived in Java, the second that the
    // engine did not even try.
    EXPECT_TRUE(eng::JavaHostStandIn::calls().empty());
    EXPECT_TRUE(eng::hostCallLog().empty());

    // In the order of the calls above. The first address is the caller's own and must keep its
    // query; the other four are taken from the settings.
    const std::vector<std::string> expected = {"https://store.example/app?id=1", settings::kFacebookUrl,
                                               settings::kTwitterUrl, settings::kGooglePlusUrl,
                                               settings::kInstagramUrl};
    const auto opened = eng::urlOpenLog();
    // Ends the test on a wrong count, so that the loop does not index past the opened addresses.
    ASSERT_EQ(opened.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(opened[i].url, expected[i]);
        EXPECT_EQ(opened[i].result, eng::UrlOpening::Opened);
    }
}

TEST_F(JavaHostTest, ExitEndsTheAudioEngineThenTheGameEngine) {
    // Starts from engines that have not ended; otherwise the two hasEnded() checks could pass on
    // the state of an earlier test.
    eng::ProcessState::restart();
    // Not the same as the bridge's exitApp(), which the table expects to call the host's "exit".
    // This forwarder ends the engines in the process itself.
    GlobalVar::jniExitApp();
    EXPECT_TRUE(eng::AudioEngine::hasEnded());
    EXPECT_TRUE(eng::Director::instance().hasEnded());
    EXPECT_TRUE(eng::JavaHostStandIn::calls().empty());  // the host's own exit is not used
    // Brings the ended engines back for the tests that run after this one in the same process.
    eng::ProcessState::restart();
}
