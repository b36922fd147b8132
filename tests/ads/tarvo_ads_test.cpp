/*
 * Checks the ad calls by the host methods they reach. A fake host gives the answers a test has set
 * up, the call log records what was asked, and the tests compare that log with what they expect. A
 * method without an answer is logged as failed, which the tests use to force the fallback or
 * simply to see which wrapper class was addressed. The ad code keeps static state, so the fixture
 * restarts the process state before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/tarvo_ads.h"
#include "harness/fake_host.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/jni/host_call_log.h"
#include "support/records.h"

namespace {

constexpr const char* kBanner = "com/tarvostudio/library/AdMobBannerWrapper";
constexpr const char* kAdMob = "com/tarvostudio/library/AdMobInterstitialAdsWrapper";
constexpr const char* kKidoz = "com/tarvostudio/library/KidozInterstitialAdsWrapper";

class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        // The tests count on a fresh start: one needs the swallowed first interstitial still to
        // come, another expects the cross counter to end at exactly 5.
        eng::ProcessState::restart();
        // std::monostate is the answer of a void method. isInterstitialReady gets none here, so a
        // test that needs it has to set it.
        host.setAnswer(kBanner, "hideBanner", "()V", std::monostate{});
        host.setAnswer(kBanner, "showBanner", "()V", std::monostate{});
        host.setAnswer(kAdMob, "showInterstitialAds", "(Z)V", std::monostate{});
        host.setAnswer(kKidoz, "showInterstitialAds", "(Z)V", std::monostate{});
    }

    // "Class.method" of each call that reached a method of the host.
    static std::vector<std::string> calls() { return records::hostCalls(records::Failures::Marked); }

    eng::FakeHost host;
    // Declared after host, so it is destroyed before the host it refers to.
    eng::ScopedHostBackend useIt{host};
};

TEST_F(Ads, TheFirstInterstitialIsSwallowedAndLaterOnesGoToAdMobWhenReadyElseKidoz) {
    // The first call must leave the log empty, so even the readiness query may not be made.
    TarvoAds::showInterstitial(false);
    EXPECT_TRUE(calls().empty());

    host.setAnswer(kAdMob, "isInterstitialReady", "()Z", true);
    TarvoAds::showInterstitial(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"AdMobInterstitialAdsWrapper.isInterstitialReady",
                                                 "AdMobInterstitialAdsWrapper.showInterstitialAds"}));
    // The false given to showInterstitial has to arrive unchanged as the host call's first
    // argument.
    EXPECT_EQ(std::get<bool>(eng::hostCallLog().back().arguments.at(0)), false);

    eng::clearHostCallLog();
    host.remove(kAdMob, "isInterstitialReady", "()Z");  // a host without it: straight to Kidoz
    TarvoAds::showInterstitial(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"AdMobInterstitialAdsWrapper.isInterstitialReady (failed)",
                                                 "KidozInterstitialAdsWrapper.showInterstitialAds"}));
}

TEST_F(Ads, ShowAlwaysHidesFirstAndLateBannerCallbacksHideOnlyWhenNoneIsWanted) {
    TarvoAds::showBanner();
    EXPECT_EQ(calls(), (std::vector<std::string>{"AdMobBannerWrapper.hideBanner", "AdMobBannerWrapper.showBanner"}));
    EXPECT_TRUE(TarvoAds::_allowBanner);

    eng::clearHostCallLog();
    // The banner is wanted at this point, so the late callback must not touch the host.
    TarvoAdsListener::onBannerLoaded();
    EXPECT_TRUE(calls().empty());

    TarvoAds::hideBanner();
    TarvoAds::hideBanner();
    EXPECT_FALSE(TarvoAds::_allowBanner);
    // The host reports from a thread of its own.
    std::thread([] {
        // These run on another thread, and join makes sure they have returned before the log is
        // read.
        TarvoAdsListener::onBannerLoaded();
        TarvoAdsListener::onBannerFailedToLoad();
        TarvoAdsListener::onInterstitialShown();
        TarvoAdsListener::onInterstitialDismissed();
    }).join();
    // The log was last cleared before the two direct hides, so the four entries cover those two
    // and whatever the callbacks added; a call of any other kind would fail the comparison.
    EXPECT_EQ(calls(), std::vector<std::string>(4, "AdMobBannerWrapper.hideBanner"));
}

TEST_F(Ads, CrossInterstitialsGoOutOnEverySecondCall) {
    host.setAnswer("com/tarvostudio/library/ChartboostWrapper", "showCrossInterstitial", "()V", std::monostate{});
    // Five calls give two shows, the second and the fourth; showing on the first, third and fifth
    // would give three. The counter also counts the calls that showed nothing.
    for (int i = 0; i < 5; ++i) TarvoAds::showCrossInterstitial();
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(TarvoAds::_crossInterstitialCounter, 5);
}

TEST_F(Ads, TheBannerMovesOnTheWrapperOfItsService) {
    struct Case {
        int service;
        std::vector<std::string> expected;
    };
    // Services 0 and 3 share the AdMob wrapper, and 7 stands for an id without one, which must
    // reach no host method. The move methods have no answers, hence the failed marks; the class
    // name and the order are what is compared.
    const std::vector<Case> cases = {
        {0, {"AdMobBannerWrapper.changeBannerToTop (failed)", "AdMobBannerWrapper.changeBannerToBottom (failed)"}},
        {1,
         {"VmaxBannerWrapperNoAPI.changeBannerToTop (failed)", "VmaxBannerWrapperNoAPI.changeBannerToBottom (failed)"}},
        {2, {"KidozBannerWrapper.changeBannerToTop (failed)", "KidozBannerWrapper.changeBannerToBottom (failed)"}},
        {3, {"AdMobBannerWrapper.changeBannerToTop (failed)", "AdMobBannerWrapper.changeBannerToBottom (failed)"}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        TarvoAds::_AdServiceID = c.service;
        eng::clearHostCallLog();
        TarvoAds::setBannerToTop();
        TarvoAds::setBannerToBottom();
        EXPECT_EQ(calls(), c.expected);
    }
}

}  // namespace
