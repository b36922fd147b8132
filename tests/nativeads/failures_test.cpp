/*
 * Feeds the native ad client faulty answers for its ad, its icon and its geolocation look-up, and
 * checks which ad and state it ends with. Tests set answers on the loopback servers, launch the
 * game and step the engine's clock; the stepping also waits for downloads to settle, so a snapshot
 * taken next no longer moves. Tick 1 falls at launch, so tick 5, the first request, falls at 4.0
 * s, and a failure sets the counter back to 0. Tests that launch more than once shut the game down
 * at the end of each pass.
 */
#include <filesystem>
#include <string>

#include "../net/net_fixture.h"
#include "native_ads_fixture.h"
#include "platform/base/log.h"
#include "platform/sprite/sprite.h"
#include "tools/loopback/png_maker.h"

namespace {

using loopback::Behaviour;
using loopback::Response;

// A whole item with all five keys. The 404 row sends it, so that only the status can be the cause
// of that failure.
const std::string kItem =
    "{\"creative_url\": \"http://127.0.0.1:9/i.png\", \"imp_url\": \"http://127.0.0.1:9/p\", "
    "\"click_url\": \"http://127.0.0.1:9/c\", \"title\": \"T\", \"displayed_advertiser\": \"A\"}";

// The "PERINGATAN" actions sent to analytics.
std::vector<std::string> warnings(const std::vector<eng::HostCallRecord>& events) {
    // Keeps the texts in the order sent. The first argument is read from every record, so pass
    // only calls whose first argument is a string.
    std::vector<std::string> out;
    for (const auto& e : events) {
        if (std::get<std::string>(e.arguments.at(0)) == "PERINGATAN") out.push_back(std::get<std::string>(e.arguments.at(1)));
    }
    return out;
}

}  // namespace

// Each answer of the ad network that must leave the client offline with the
// fallback ad and the counter at 0. The next request follows 5 ticks later
// while no response file has ever arrived, else at the refresh.
enum class File { NeverArrived, Arrived };
struct ResponseFault {
    const char* name;
    Behaviour behaviour;
    // Also gives the expected nativeLoaded: true for Arrived, even when the file's contents are
    // useless.
    File file;
    const char* warning;  // the analytics text, or null for none
};

TEST_F(NativeAdsTest, EveryFaultyResponseEndsOfflineWithTheFallbackAdAndATickCountedFromZero) {
    // A warning is due only once there is a first item to check for its keys. An item that is no
    // object lacks all five; with title 5 and a null advertiser just those two are listed, as the
    // three addresses are strings. The nested row is 100000 arrays deep, which would strain a
    // parser that recurses per level, and must end like any item that is no object.
    const ResponseFault faults[] = {
        {"no answer", Behaviour::noAnswer(), File::NeverArrived, nullptr},
        {"404", Behaviour::answerStatus(404, "{\"items\": [" + kItem + "]}"), File::NeverArrived, nullptr},
        {"short body, short host fetch", Behaviour::answerStatus(200, "{}"), File::Arrived, nullptr},
        {"not JSON", Behaviour::answerStatus(200, "{\"items\": [{\"title\": \"T\","), File::Arrived, nullptr},
        {"not UTF-8", Behaviour::answerStatus(200, "{\"items\": [{\"title\": \"\xff\xfe\"}], \"x\": 1}"), File::Arrived, nullptr},
        {"root is an array", Behaviour::answerStatus(200, "[{\"items\": [1, 2, 3]}, 4, 5]"), File::Arrived, nullptr},
        {"items is no array", Behaviour::answerStatus(200, "{\"items\": {\"title\": \"T\"}}"), File::Arrived, nullptr},
        {"empty items", Behaviour::answerStatus(200, "{\"items\": []}"), File::Arrived, nullptr},
        {"item is no object", Behaviour::answerStatus(200, "{\"items\": [\"a string\"]}"), File::Arrived,
         "Native_Key invalid : creative_url. imp_url. click_url. title. displayed_advertiser. "},
        {"members of the wrong type",
         Behaviour::answerStatus(200, "{\"items\": [{\"creative_url\": \"http://x/i.png\", \"imp_url\": \"http://x/p\", "
                                      "\"click_url\": \"http://x/c\", \"title\": 5, \"displayed_advertiser\": null}]}"), File::Arrived,
         "Native_Key invalid : title. displayed_advertiser. "},
        {"deeply nested", Behaviour::answerStatus(200, "{\"items\": [" + std::string(100000, '[') + std::string(100000, ']') + "]}"), File::Arrived,
         "Native_Key invalid : creative_url. imp_url. click_url. title. displayed_advertiser. "},
        {"huge body", Behaviour::hugeBody(settings::kNativeAdResponseMaxBytes + 1, loopback::Length::Announced), File::Arrived, nullptr},
    };
    for (const ResponseFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Scripted before start() so that the launch's host fetch gets the fault too. Otherwise
        // the short body would be replaced by the whole sample ad from that fetch, and the client
        // would go online.
        network().script("/ad", fault.behaviour);  // the host's fetches get it too
        start();
        eng::clearHostCallLog();
        runTo(4.0);  // tick 5
        const NativeAds::Snapshot s = NativeAds::snapshot();
        EXPECT_TRUE(s.offlineMode);
        EXPECT_FALSE(s.onProgress);
        EXPECT_EQ(s.timer, 0);
        EXPECT_TRUE(s.parsedTitle.empty());
        EXPECT_EQ(NativeAds::getTitle(), kOfflineText);
        EXPECT_EQ(NativeAds::getAdvertiserName(), kOfflineTitle);
        EXPECT_EQ(NativeAds::getAdvertiserIcon()->getPictureName(), "native_data/icon.png");
        const auto sent = warnings(hostCalls("logEvent"));
        if (fault.warning) {
            EXPECT_EQ(sent, std::vector<std::string>{fault.warning});
            EXPECT_EQ(s.location, "IGNORE_LOCATION");
            EXPECT_TRUE(s.nativeLoaded);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(s.nativeLoaded, fault.file == File::Arrived);
        // Host fetches and the client's own requests both count here, so only the growth from this
        // point tells anything.
        const size_t downloads = network().requestCount("/ad");
        // The counter was 0 at 4.0 s. Ticks at 5, 6, 7 and 8 s make it 4, so no request is due
        // before the tick at 9.0 s.
        runTo(8.9);
        EXPECT_EQ(network().requestCount("/ad"), downloads);
        runTo(9.0);  // 5 ticks after the failure
        // Checks both ways: a retry must come if no file arrived, and must not come if one did.
        EXPECT_EQ(network().requestCount("/ad") > downloads, fault.file == File::NeverArrived);

        // The next fault must not meet this one's script, request count or ad file.
        game.shutdown();
        network().clearScripts();
        network().clearRequests();
        std::filesystem::remove(writable("ad.json"));
    }
}

TEST_F(NativeAdsTest, AShortResponseFileFallsBackToTheLastHostFetch) {
    start();  // the host's fetch got the whole sample ad
    // Set after start(), so the one scripted answer goes to the client's request at tick 5 and not
    // to the host's fetch at launch.
    network().script("/ad", Behaviour::answerStatus(200, "{\"items\":[]}").onlyFor(1));  // 12 characters
    runTo(4.0);
    EXPECT_FALSE(NativeAds::snapshot().offlineMode);
    EXPECT_EQ(NativeAds::getTitle(), "Read along with friendly animals");
}

// The ad itself parses here and the failure comes one step later, at the icon. That is why
// hasRegistered is expected to be true although the client ends offline.
TEST_F(NativeAdsTest, AnIconThatIsNoPictureWithinTheCapLeavesTheClientOffline) {
    struct IconFault {
        const char* name;
        Response answer;
    };
    // The wide picture breaks the cap by one pixel and in width only. The cut one keeps 60 bytes,
    // more than the 33 that a PNG's signature and header chunk take, so a look at the header alone
    // would not find the fault.
    const IconFault faults[] = {
        {"text", Response::text(200, "not a picture at all\n")},
        {"too wide", Response::png(loopback::makeSamplePicture(settings::kNativeAdIconMaxSide + 1, 4, 1))},
        {"cut short", Response::png(loopback::makeSamplePicture(64, 64, 1).substr(0, 60))},
        {"404", Response::text(404, "gone\n")},
    };
    for (const IconFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        network().serve("/native/icon.png", fault.answer);
        start();
        runTo(4.0);
        const NativeAds::Snapshot s = NativeAds::snapshot();
        EXPECT_TRUE(s.offlineMode);
        EXPECT_FALSE(s.onProgress);
        EXPECT_TRUE(s.hasRegistered);
        EXPECT_EQ(NativeAds::getAdvertiserIcon()->getPictureName(), "native_data/icon.png");
        EXPECT_EQ(NativeAds::getTitle(), kOfflineText);
        game.shutdown();
    }
}

// The ad is still shown, as its title proves; only its two addresses are dropped. The click must
// neither open an address nor fall back to the offline ad's app.
TEST_F(NativeAdsTest, ClickAndImpressionAddressesOtherThanWebOnesAreIgnored) {
    const std::string base = network().baseUrl();
    for (const char* address : {"javascript:alert(1)", "intent://open#Intent;scheme=market;end", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        network().route("/ad", [base, address](const loopback::Request&, const std::string&) {
            return Response::json("{\"items\": [{\"creative_url\": \"" + base +
                                  "/native/icon.png\", \"imp_url\": \"" + address + "\", \"click_url\": \"" + address +
                                  "\", \"title\": \"T\", \"displayed_advertiser\": \"A\"}]}");
        });
        eng::clearCapturedLog();
        startOnline();
        EXPECT_EQ(NativeAds::getTitle(), "T");
        NativeAds::TextAdsClickCallback(nullptr);
        ASSERT_TRUE(impressionsSettle());
        EXPECT_TRUE(eng::urlOpenLog().empty());
        EXPECT_TRUE(hostCalls("openOtherApp").empty());
        int ignored = 0;
        for (const auto& line : eng::capturedLog()) {
            ignored += line.text.find("not an http or https address") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(ignored, 2);  // the impression and the click
        game.shutdown();
    }
}

TEST_F(NativeAdsTest, ABoardThatFindsTheOnlineIconGoneFallsBackToTheOfflineAd) {
    startOnline();
    std::filesystem::remove(writable("adicon3.png"));
    eng::clearHostCallLog();
    // Asking for the icon is what notices the missing file and switches the client offline, within
    // the call and without a frame stepped. The title must therefore be read after it.
    EXPECT_EQ(NativeAds::getAdvertiserIcon()->getPictureName(), "native_data/icon.png");
    EXPECT_EQ(NativeAds::getTitle(), kOfflineText);
    EXPECT_EQ(hostCalls("getStringFromURL").size(), 1u);  // the failure's host fetch, here
    NativeAds::TextAdsClickCallback(nullptr);
    EXPECT_EQ(hostCalls("openOtherApp").size(), 1u);
}

TEST_F(NativeAdsTest, IconsAreNumberedFromThreeInARunAndFetchingSixDeletesThree) {
    startOnline();
    EXPECT_TRUE(std::filesystem::exists(writable("adicon3.png")));
    // startOnline() has fetched icon 3. Each further fetch takes the next number, and number 6
    // removes 6 - 3 = 3 while 4 stays.
    for (int number = 4; number <= 6; ++number) {
        NativeAds::downloadIcon();
        ASSERT_TRUE(NativeAds::waitUntilSettled(kBound));
        EXPECT_EQ(NativeAds::snapshot().refreshCounter, number);
        EXPECT_TRUE(std::filesystem::exists(writable("adicon" + std::to_string(number) + ".png")));
    }
    EXPECT_FALSE(std::filesystem::exists(writable("adicon3.png")));
    EXPECT_TRUE(std::filesystem::exists(writable("adicon4.png")));
}

TEST_F(NativeAdsTest, AGeolocationAnswerWithoutCountryIsKeptRawAndEndsTheLookUps) {
    const std::string raw = "{\"ip\": \"203.0.113.9\", \"city\": \"Bandung\"}";
    // Served before the launch, which makes the look-up. The count of 1 at 4.0 s shows that an
    // answer without a country is not asked for again.
    geolocation().serve("/json/", Response::json(raw));
    startOnline();
    EXPECT_EQ(NativeAds::snapshot().location, raw);
    EXPECT_EQ(geolocation().requestCount("/json/"), 1u);

    struct Answer {
        const char* name;
        Response response;
        const char* location;
    };
    // All rows share one run, so an empty location also proves that the former value was dropped.
    // The last body is the cap plus 15 bytes of JSON around the name.
    const Answer answers[] = {
        {"not JSON", Response::json("<html>busy</html>"), ""},
        {"a country", Response::json("{\"country\": \"Malaysia\"}"), "Malaysia"},
        {"a country of the wrong type", Response::json("{\"country\": 62}"), "{\"country\": 62}"},
        {"too big", Response::json("{\"country\": \"" + std::string(settings::kNativeAdLocationMaxBytes, 'x') + "\"}"), ""},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        geolocation().serve("/json/", answer.response);
        NativeAds::downloadLocation();
        ASSERT_TRUE(NativeAds::waitUntilSettled(kBound));
        EXPECT_EQ(NativeAds::snapshot().location, answer.location);
    }
}

// The cut counts characters, not bytes: 200 characters are 100 pairs, or 300 bytes. A cut after
// 200 bytes would split an "é" in two.
TEST_F(NativeAdsTest, ALongTitleAndNameAreCutTo200Characters) {
    const std::string base = network().baseUrl();
    std::string longTitle;
    for (int i = 0; i < 150; ++i) longTitle += "sé";  // 300 characters, 450 bytes
    network().route("/ad", [base, longTitle](const loopback::Request&, const std::string&) {
        return Response::json("{\"items\": [{\"creative_url\": \"" + base +
                              "/native/icon.png\", \"imp_url\": \"" + base + "/native/impression\", \"click_url\": \"" +
                              base + "/native/click\", \"title\": \"" + longTitle + "\", \"displayed_advertiser\": \"" +
                              longTitle + "\"}]}");
    });
    startOnline();
    std::string cut;
    for (int i = 0; i < 100; ++i) cut += "sé";
    EXPECT_EQ(NativeAds::getTitle(), cut);
    EXPECT_EQ(NativeAds::getAdvertiserName(), cut);
}

TEST_F(NativeAdsTest, TheTimerThreadStopsWithTheRunAndTicksNoMore) {
    start();
    runTo(2.0);
    // Ticks at 0, 1 and 2 s.
    EXPECT_EQ(NativeAds::snapshot().timer, 3);
    NativeAds::resetProcessState();
    EXPECT_TRUE(NativeAds::waitUntilSettled(kBound));  // no thread left to wait for
    // Well past 4.0 s, when tick 5 would have sent a request had the timer gone on.
    runTo(10.0);
    EXPECT_EQ(NativeAds::snapshot().timer, 0);
    EXPECT_EQ(network().requestCount("/ad"), 1u);  // only the launch's host fetch
}

TEST_F(NativeAdsTest, AfterAFaultyResponseFileTheNextRequestWaitsForTheRefresh) {
    // The padding keeps the file longer than the 12 characters that make the client use the host's
    // fetch instead.
    network().script("/ad", Behaviour::answerStatus(200, "{\"items\": [], \"padding\": 0}"));
    start();
    runTo(4.0);
    // Without a loaded file the client would retry after 5 ticks and the wait below would prove
    // nothing.
    ASSERT_TRUE(NativeAds::snapshot().nativeLoaded);
    const size_t downloads = network().requestCount("/ad");
    // 60 ticks after the failure, at 5 to 64 s; the one at 65 s brings the request.
    runTo(64.9);
    EXPECT_EQ(network().requestCount("/ad"), downloads);
    runTo(65.0);  // 61 ticks after the failure
    EXPECT_GT(network().requestCount("/ad"), downloads);
    EXPECT_TRUE(NativeAds::snapshot().offlineMode);
}
