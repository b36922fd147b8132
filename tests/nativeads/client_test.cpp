/*
 * Drives the ad client against loopback servers and follows one ad from the launch fetch through
 * download, display, impression and click to its replacement by the next. The client counts ticks
 * one second apart, the first at 0 s, and the tests move engine time to just before and onto the
 * tick that matters. Snapshots show its inner state, while request counts, the host call log and
 * the opened addresses show what it did outside. Replies arrive independently of engine time, so
 * tests wait for them before they count.
 */
#include <filesystem>
#include <string>

#include "../net/net_fixture.h"
#include "native_ads_fixture.h"
#include "platform/sprite/sprite.h"
#include "tools/loopback/png_maker.h"

namespace {

using loopback::Behaviour;
using loopback::Response;
using loopback::SampleServers;

// Builds a response with one item. An empty click or impression stands for the default address,
// which carries the title: "Second" gives /native/click?ad=Second, so an opened address tells
// which ad it came from. The title goes in unescaped, so it must be plain in both JSON and an
// address.
std::string adJson(const std::string& base, const std::string& title, const std::string& icon = "/native/icon.png",
                   const std::string& click = "", const std::string& impression = "") {
    return "{\"items\": [{\"creative_url\": \"" + base + icon + "\", \"imp_url\": \"" +
           (impression.empty() ? base + "/native/impression?ad=" + title : impression) + "\", \"click_url\": \"" +
           (click.empty() ? base + "/native/click?ad=" + title : click) + "\", \"title\": \"" + title +
           "\", \"displayed_advertiser\": \"Maker of " + title + "\"}]}";
}

}  // namespace

TEST_F(NativeAdsTest, LaunchFetchesThroughTheHostAndTheFirstRequestGoesOutAtTickFive) {
    start();
    NativeAds::Snapshot s = NativeAds::snapshot();
    EXPECT_EQ(s.refreshTime, 61);
    EXPECT_EQ(s.nativeURL, network().url("/ad?adspot_id=" + std::string(settings::kNativeAdSpotId) +
                                         "&ad_type=5&audience_id_type=3&os=android&number=1"));
    EXPECT_EQ(s.jsonData, SampleServers::nativeAdJson(network().baseUrl()));
    EXPECT_EQ(s.location, "Indonesia");
    // The response text is already here after launch, yet the client stays offline until the icon
    // has been fetched too.
    EXPECT_TRUE(s.offlineMode);
    ASSERT_EQ(hostCalls("getStringFromURL").size(), 1u);
    EXPECT_EQ(network().requestCount("/ad"), 1u);  // the host's fetch

    // Ticks fall at 0, 1, 2 and 3 s, so at 3.9 s the counter is 4 and no new request has gone out.
    runTo(3.9);  // ticks 1 to 4
    EXPECT_EQ(NativeAds::snapshot().timer, 4);
    EXPECT_EQ(network().requestCount("/ad"), 1u);

    runTo(4.0);  // tick 5: the download, then the icon and the next host fetch
    s = NativeAds::snapshot();
    EXPECT_FALSE(s.offlineMode);
    EXPECT_FALSE(s.onProgress);
    EXPECT_TRUE(s.nativeLoaded);
    EXPECT_EQ(s.timer, 0);
    EXPECT_EQ(s.refreshCounter, 3);
    EXPECT_EQ(s.parsedTitle, "Read along with friendly animals");
    EXPECT_EQ(s.parsedAdvertiserName, "Kancil Kids");
    EXPECT_EQ(s.parsedUrl, network().url("/native/click?ad=1"));
    EXPECT_TRUE(std::filesystem::exists(writable("adicon3.png")));
    // The launch fetch by the host, the download at tick 5, and the host's fetch for the next
    // round.
    EXPECT_EQ(network().requestCount("/ad"), 3u);
    EXPECT_EQ(network().requestCount("/native/icon.png"), 1u);
    EXPECT_EQ(geolocation().requestCount("/json/"), 1u);  // the country is known: no second look-up
}

TEST_F(NativeAdsTest, OnlineGettersSendOneImpressionAndTheTapOpensTheClickAddress) {
    startOnline();
    // Both rounds call the same three getters, as two boards showing one ad would; only the first
    // use may send an impression.
    for (int board = 0; board < 2; ++board) {  // two boards in a row
        eng::Ptr<eng::Sprite> icon = NativeAds::getAdvertiserIcon();
        EXPECT_EQ(icon->getPictureName(), writable("adicon3.png"));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.33f);
        EXPECT_EQ(NativeAds::getAdvertiserName(), "Kancil Kids");
        EXPECT_EQ(NativeAds::getTitle(), "Read along with friendly animals");
    }
    ASSERT_TRUE(impressionsSettle());
    EXPECT_EQ(network().requestCount("/native/impression"), 1u);

    NativeAds::TextAdsClickCallback(nullptr);
    ASSERT_EQ(eng::urlOpenLog().size(), 1u);
    EXPECT_EQ(eng::urlOpenLog()[0].url, network().url("/native/click?ad=1"));
    EXPECT_TRUE(hostCalls("openOtherApp").empty());
}

TEST_F(NativeAdsTest, OfflineBoardsShowTheFallbackAdAndTheTapAsksTheHostForItsApp) {
    start();
    eng::Ptr<eng::Sprite> icon = NativeAds::getAdvertiserIcon();
    EXPECT_EQ(icon->getPictureName(), "native_data/icon.png");
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_EQ(NativeAds::getAdvertiserName(), kOfflineTitle);
    EXPECT_EQ(NativeAds::getTitle(), kOfflineText);
    NativeAds::TextAdsClickCallback(nullptr);
    ASSERT_EQ(hostCalls("openOtherApp").size(), 1u);
    EXPECT_EQ(std::get<std::string>(hostCalls("openOtherApp")[0].arguments.at(0)), kOfflinePackage);
    EXPECT_TRUE(eng::urlOpenLog().empty());
    EXPECT_EQ(NativeAds::getUrl(), std::string(settings::kAppStoreUrl) + "/store/apps/details?id=" + kOfflinePackage);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(NativeAds::getUrl().rfind("https://", 0), 0u);
}

TEST_F(NativeAdsTest, ARefreshAtTick61IsOfflineUntilTheNewIconArrivesAndThenSendsTheNewImpression) {
    startOnline();
    // Called for its effect, not its value: it uses up the first ad's impression, so the total of
    // 2 at the end means one for each ad.
    NativeAds::getTitle();  // the first ad's impression
    const std::string base = network().baseUrl();
    network().route("/ad", [base](const loopback::Request&, const std::string&) {
        return Response::json(adJson(base, "Second", "/native/second.png"));
    });
    // Holds back the icon's reply, which keeps the client between two ads long enough to be
    // observed. The wait is bounded by kBound, so the handler cannot block for ever.
    nettest::Gate iconHeld;
    network().route("/native/second.png", [&iconHeld](const loopback::Request&, const std::string&) {
        iconHeld.waitOpen(kBound);
        return Response::png(loopback::makeSamplePicture(64, 64, 3));
    });

    // The counter went back to 0 at 4 s. Ticks from 5 s to 64 s make 60, so the 61st, which
    // refreshes, falls at 65 s.
    runTo(64.9);  // the icon arrived at tick 5; 60 ticks later no refresh yet
    EXPECT_EQ(NativeAds::snapshot().timer, 60);
    EXPECT_FALSE(NativeAds::snapshot().offlineMode);

    while (eng::EngineTime::now() < 65.0 - 1e-6) game.step();
    // Once the icon has been requested, the new ad's response must have been read, and only the
    // held picture is still missing.
    ASSERT_TRUE(network().waitForRequests("/native/second.png", 1, kBound));
    NativeAds::Snapshot s = NativeAds::snapshot();
    EXPECT_TRUE(s.offlineMode);
    EXPECT_TRUE(s.onProgress);
    EXPECT_EQ(NativeAds::getTitle(), kOfflineText);  // a board built now shows the offline ad
    EXPECT_EQ(NativeAds::getAdvertiserIcon()->getPictureName(), "native_data/icon.png");
    // Opened only after the offline checks; from here the icon can arrive and the client goes
    // online with the new ad.
    iconHeld.open();
    ASSERT_TRUE(NativeAds::waitUntilSettled(kBound));
    s = NativeAds::snapshot();
    EXPECT_FALSE(s.offlineMode);
    EXPECT_EQ(s.refreshCounter, 4);
    // The first online use of the new ad, which sends its impression. The getters called while the
    // icon was held back must not have sent one.
    EXPECT_EQ(NativeAds::getTitle(), "Second");
    ASSERT_TRUE(impressionsSettle());
    EXPECT_EQ(network().requestCount("/native/impression"), 2u);
    NativeAds::TextAdsClickCallback(nullptr);
    EXPECT_EQ(eng::urlOpenLog().back().url, base + "/native/click?ad=Second");
}
