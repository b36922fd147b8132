// The house-ads client with real downloads from a loopback platform server:
// the feed, the picture slots, retries, what counts as a cached picture, the
// view pings and the click-through links.

#include <atomic>
#include <memory>
#include <thread>

#include "house_ads_fixture.h"

namespace houseads {
namespace {

using loopback::Behaviour;

// The view ping belongs to the question, not to the download: after the launch has settled with
// all three pictures cached, the counts are still 0. They rise when isAdLoaded answers true.
// Asking for the image path sends nothing.
TEST_F(HouseAdsTest, AFeedOfThreeUnitsIsCachedAndEachLoadedAnswerSendsOneViewPing) {
    serveFeed(feedOf(unit(1, "icon_a") + "," + unit(2, "icon_b") + "," + unit(5, "exit_id")));
    for (int id : {1, 2, 5}) servePicture(id);
    initAndSettle();

    const auto units = TarvoInternalAds::units();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2].kind, HouseAdsUnit::kExit);
    EXPECT_EQ(TarvoInternalAds::getAdTitleEN(), "More apps");
    EXPECT_TRUE(std::filesystem::exists(folder / "internal" / "TRVAds.json"));
    for (int id : {1, 2, 5}) {
        EXPECT_EQ(server.requestCount(viewPath(id)), 0u) << "no ping before anyone asks";
        EXPECT_TRUE(TarvoInternalAds::isAdLoaded(id)) << id;
        EXPECT_EQ(TarvoInternalAds::getAdImagePath(id), cached(id));
    }
    EXPECT_FALSE(TarvoInternalAds::isAdLoaded(9));
    // A second question for unit 5, so that its count can show a ping per true answer instead of
    // one per unit: asked in the loop and again here, it ends at 2, while units 1 and 2 end at 1.
    EXPECT_TRUE(TarvoInternalAds::isAdLoaded(5));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(viewPath(1)), 1u);
    EXPECT_EQ(server.requestCount(viewPath(2)), 1u);
    EXPECT_EQ(server.requestCount(viewPath(5)), 2u) << "each true answer pings";
    EXPECT_EQ(server.requestCount(viewPath(9)), 0u);
    EXPECT_EQ(server.requestCount(kFeedPath), 1u);
}

// The feed lists 2, 1, 3, 3 and the client keeps one entry per id, so the list is 2, 1, 3 and id 3
// sits at index 2. A flag of 2 counts as clickable.
TEST_F(HouseAdsTest, ClickThroughFollowsTheClickableFlagOfTheLastUnitWithTheId) {
    // Unit 3 twice: the later copy (not clickable) decides. An unknown id takes the first unit's flag.
    serveFeed(feedOf(unit(2, "icon_b", 2) + "," + unit(1, "icon_a", 0) + "," + unit(3, "icon_c", 1) + "," +
                     unit(3, "icon_c", 0)));
    EXPECT_FALSE(TarvoInternalAds::isAdClickable(2)) << "no units yet";
    initAndSettle();

    EXPECT_EQ(TarvoInternalAds::units().size(), 3u);
    EXPECT_EQ(TarvoInternalAds::getAdIdxByID(3), 2);
    EXPECT_EQ(TarvoInternalAds::getAdIdxByID(42), 0);
    for (int id : {1, 2, 3, 42}) TarvoInternalAds::openAd(id);
    // Unit 1 has flag 0 and the later copy of 3 has flag 0, so neither opens a link. Id 42 falls
    // back to index 0, which is unit 2 and clickable, yet the address opened carries 42, the id
    // that was asked for.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{server.url(clickPath(2)), server.url(clickPath(42))}));
}

TEST_F(HouseAdsTest, MoreDownloadsThanSlotsWaitTheirTurnAndAllArrive) {
    constexpr int kUnits = 15;
    std::string units;
    for (int id = 1; id <= kUnits; ++id) {
        units += (id > 1 ? "," : "") + unit(id, "icon_" + std::to_string(id));
        servePicture(id, picture(32, id));
        // A held answer keeps its download open, so the slot that took it stays busy until the
        // release below. The holds must be in place before init starts the requests, and settling
        // has to wait until after the release.
        server.holdAnswers(picturePath(id));
    }
    serveFeed(feedOf(units));
    TarvoInternalAds::init();

    // The first ten fill the slots; the other five wait without a request.
    for (int id = 1; id <= 10; ++id) ASSERT_TRUE(server.waitForRequests(picturePath(id), 1, 10s)) << id;
    EXPECT_EQ(TarvoInternalAds::getIdleDownloader(), -1);
    for (int id = 11; id <= kUnits; ++id) EXPECT_EQ(server.requestCount(picturePath(id)), 0u) << id;

    for (int id = 1; id <= kUnits; ++id) server.releaseAnswers(picturePath(id));
    // The engine thread keeps asking while the pictures arrive.
    while (eng::networkInFlight() > 0) {
        for (int id = 1; id <= kUnits; ++id) (void)TarvoInternalAds::getAdIdxByID(id);
        (void)TarvoInternalAds::units();
        std::this_thread::yield();
    }
    ASSERT_TRUE(settle());
    for (int id = 1; id <= kUnits; ++id) {
        EXPECT_TRUE(TarvoInternalAds::isAdLoaded(id)) << id;
        EXPECT_EQ(server.requestCount(picturePath(id)), 1u) << id;
    }
    EXPECT_EQ(TarvoInternalAds::getIdleDownloader(), 0);
}

// The 500 is scripted for one request, so the second fetch of picture 2 gets the real picture. A
// retry starts from the feed and then asks just for the pictures that are not cached, which is why
// the feed and picture 2 reach 2 requests while pictures 1 and 3 stay at 1.
TEST_F(HouseAdsTest, AFailedPictureIsFetchedAgainAtTheNextRetryAndTheListHoldsEachUnitOnce) {
    serveFeed(feedOf(unit(1, "icon_a") + "," + unit(2, "icon_b") + "," + unit(3, "icon_c")));
    for (int id : {1, 2, 3}) servePicture(id);
    server.script(picturePath(2), Behaviour::answerStatus(500).onlyFor(1));
    initAndSettle();
    EXPECT_FALSE(TarvoInternalAds::isAdLoaded(2));

    passSeconds(25);  // the retry thread's next call
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(kFeedPath), 2u);
    EXPECT_EQ(server.requestCount(picturePath(2)), 2u);
    EXPECT_EQ(server.requestCount(picturePath(1)), 1u) << "a cached picture is not fetched again";
    EXPECT_EQ(server.requestCount(picturePath(3)), 1u);
    EXPECT_EQ(TarvoInternalAds::units().size(), 3u);
    for (int id : {1, 2, 3}) EXPECT_TRUE(TarvoInternalAds::isAdLoaded(id)) << id;

    // A further interval on the engine's clock makes the retry thread call again, but with no
    // failed download on record the call asks for nothing and the feed count stays at 2.
    passSeconds(25);  // nothing failed since
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(kFeedPath), 2u);
}

TEST_F(HouseAdsTest, AFailedFeedLeavesNoUnitsAndTheRetryFetchesIt) {
    const struct {
        const char* what;
        Behaviour fault;
    } cases[] = {
        {"server error", Behaviour::answerStatus(503).onlyFor(1)},
        {"cut short", Behaviour::truncatedBody(10).onlyFor(1)},
        {"over the feed cap", Behaviour::hugeBody(2u << 20, loopback::Length::Announced).onlyFor(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A restart drops the units and download state of the previous case, and clearing the
        // request log makes the count of 2 below belong to this case alone: one failed fetch and
        // one retry.
        eng::ProcessState::restart();
        server.clearRequests();
        serveFeed(feedOf(unit(1, "icon_a")));
        servePicture(1);
        server.script(kFeedPath, c.fault);
        initAndSettle();
        EXPECT_TRUE(TarvoInternalAds::units().empty());
        TarvoInternalAds::retryDownload();
        ASSERT_TRUE(settle());
        EXPECT_EQ(server.requestCount(kFeedPath), 2u);
        EXPECT_EQ(TarvoInternalAds::units().size(), 1u);
        EXPECT_TRUE(TarvoInternalAds::isAdLoaded(1));
    }
}

// Cases 1, 2, 7 and 8 go wrong in the transfer or the status, while 3 to 6 arrive as complete
// answers, so only a look at the bytes can reject them. Case 6 is a real picture one pixel too
// wide, 2049 against 2048.
TEST_F(HouseAdsTest, OnlyAWholePictureWithinTheCapsCountsAsLoaded) {
    const std::string whole = picture(64, 3);
    const struct {
        int id;
        const char* what;
        std::string body;
        std::optional<Behaviour> fault;
    } cases[] = {
        {1, "cut, length announced", whole, Behaviour::truncatedBody(whole.size() / 2)},
        {2, "cut, no length announced", whole, Behaviour::cutWithoutLength(whole.size() / 2)},
        {3, "served cut", whole.substr(0, whole.size() / 2), std::nullopt},
        {4, "empty", "", std::nullopt},
        {5, "not a picture", "<html>Not Found</html>", std::nullopt},
        {6, "wider than 2048", loopback::makeSamplePicture(2049, 4, 1), std::nullopt},
        {7, "over 4 MiB", whole, Behaviour::hugeBody(5u << 20, loopback::Length::Announced)},
        {8, "a server error page", whole, Behaviour::answerStatus(404, "<html>gone</html>")},
    };
    std::string units;
    for (const auto& c : cases) {
        units += unit(c.id, "icon") + ",";
        servePicture(c.id, c.body);
        if (c.fault) server.script(picturePath(c.id), *c.fault);
    }
    units += unit(9, "icon");
    servePicture(9, whole);
    serveFeed(feedOf(units));
    initAndSettle();

    for (const auto& c : cases) EXPECT_FALSE(TarvoInternalAds::isAdLoaded(c.id)) << c.what;
    EXPECT_TRUE(TarvoInternalAds::isAdLoaded(9)) << "the whole one";
    ASSERT_TRUE(settle());
    for (const auto& c : cases) EXPECT_EQ(server.requestCount(viewPath(c.id)), 0u) << c.what;
    // Each counts as a failed download: the next retry asks again.
    TarvoInternalAds::retryDownload();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(kFeedPath), 2u);
    EXPECT_EQ(server.requestCount(picturePath(9)), 1u);
}

TEST_F(HouseAdsTest, PictureAddressesOtherThanHttpOrHttpsAreNeverFetched) {
    const char* addresses[] = {"file:///etc/passwd", "ftp://127.0.0.1/unit.png", "javascript:alert(1)", "",
                               "/pictures/unit1.png", "gopher://127.0.0.1/"};
    std::string units;
    int id = 1;
    for (const char* address : addresses) {
        units += std::string(id > 1 ? "," : "") + "{\"id_unit\": " + std::to_string(id) + ", \"url_image\": \"" +
                 address + "\"}";
        ++id;
    }
    serveFeed(feedOf(units));
    const size_t tasksBefore = eng::Downloader::taskLog().size();
    initAndSettle();

    EXPECT_EQ(TarvoInternalAds::units().size(), std::size(addresses));
    EXPECT_EQ(eng::Downloader::taskLog().size(), tasksBefore + 1) << "the feed alone";
    for (int unitId = 1; unitId < id; ++unitId) EXPECT_FALSE(TarvoInternalAds::isAdLoaded(unitId));
    // An address that is refused never became a download, so nothing is marked as failed and the
    // retry does not ask for the feed again: its count stays at 1.
    TarvoInternalAds::retryDownload();  // no download failed
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(kFeedPath), 1u);
}

TEST_F(HouseAdsTest, TheLaunchEmptiesTheCacheFolderButNeverThroughALink) {
    serveFeed(feedOf(""));
    nettest::writeFile((folder / "internal" / "unit1_ads.png").string(), picture());
    initAndSettle();
    EXPECT_FALSE(std::filesystem::exists(folder / "internal" / "unit1_ads.png"));
    EXPECT_FALSE(TarvoInternalAds::isAdLoaded(1)) << "a picture of an earlier run does not count";

    // The cache folder is a link to a folder outside: the link goes, what it points at stays.
    const std::filesystem::path outside = folder.string() + "-outside";
    nettest::writeFile((outside / "keep.txt").string(), "mine");
    std::filesystem::remove_all(folder / "internal");
    std::filesystem::create_directory_symlink(outside, folder / "internal");
    eng::ProcessState::restart();
    initAndSettle();
    EXPECT_EQ(nettest::readFile((outside / "keep.txt").string()), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "internal"));
    // This folder lies beside the scratch folder, not in it, so TearDown does not remove it.
    std::filesystem::remove_all(outside);
}

TEST_F(HouseAdsTest, DownloadsOfAnEarlierRunChangeNothingAfterARestart) {
    serveFeed(feedOf(unit(1, "icon_a")));
    servePicture(1);
    server.holdAnswers(picturePath(1));
    TarvoInternalAds::init();
    // The restart has to hit a download that is really under way, so the request must have reached
    // the server first. The late answer then belongs to the earlier run and is dropped; init is
    // not called again, so the units stay empty.
    ASSERT_TRUE(server.waitForRequests(picturePath(1), 1, 10s));
    eng::ProcessState::restart();
    server.releaseAnswers(picturePath(1));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(TarvoInternalAds::units().empty());
    EXPECT_FALSE(TarvoInternalAds::isAdLoaded(1));
    EXPECT_EQ(TarvoInternalAds::getIdleDownloader(), 0);
}

TEST_F(HouseAdsTest, TheRetryThreadCallsAtOnceThenEachIntervalOfTheEnginesClockAndEndsAtARestart) {
    std::atomic<int> calls{0};
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token;
    // The callback holds the token, so once the local reference is reset, alive expires only when
    // the callback itself is destroyed. The calls at 0, 25, 50 and 75 seconds bring the count to
    // 1, 2, 3 and 4; at 24.9 seconds there is still just the first.
    TarvoInternalAds::downloadFailScheduler([&calls, token] { ++calls; }, 25000);
    token.reset();
    EXPECT_EQ(calls.load(), 1) << "the first call has returned when the start returns";
    passSeconds(24.9);
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls.load(), 1);
    passSeconds(0.1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls.load(), 2);
    passSeconds(50);
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls.load(), 4);

    eng::ProcessState::restart();
    EXPECT_TRUE(alive.expired()) << "the thread has ended and let go of its call";
    passSeconds(25);
    EXPECT_EQ(calls.load(), 4);
}

TEST(HouseAdsRetryThreadDeathTest, TheProcessEndsCleanlyWhileTheRetryThreadRuns) {
    // The threadsafe style starts the child by running the test program anew, so the child does
    // not begin as a bare fork of a process that may already have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of static objects while the retry thread and the clock thread
    // may still be running; the exit code is 0 only if that ends without a crash.
    EXPECT_EXIT(
        {
            eng::setLogEcho(eng::LogEcho::Silent);
            eng::FileUtils::setWritablePath((std::filesystem::temp_directory_path() / "tovika-houseads-exit").string());
            TarvoInternalAds::init();
            eng::ProcessState::restart();
            TarvoInternalAds::init();
            // Failing downloads and retries under way, the clock running, through the process's end.
            std::thread clock([] {
                for (;;) eng::EngineTime::advance(1.0 / 60.0);
            });
            clock.detach();
            for (int i = 0; i < 50; ++i) TarvoInternalAds::downloadImage(i, "http://127.0.0.1:1/unit.png");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace houseads
