// From a fresh start to the promotion screen through the menu's promotion
// button, and to the store and more-apps pages through the house-ads side
// panel, with the pages served by stand-ins of the test's own (so the
// scripts can name their addresses): loading, links inside and outside,
// going back, reloading, the more-apps page's rebuild and exit address, a
// failed load's message box, and back to the menu.

#include <string>

#include "dump_queries.h"
#include "runner_fixture.h"
#include "tools/loopback/sample_servers.h"

namespace {

// Every script here begins with these steps, so each run replays the start up to the menu before
// its own part. Each run also writes menu.json anew; the tests take their tap positions from the
// copy the first run left.
constexpr const char* kToMenu = "wait 22\ndump menu.json\n";

// The tests work in rounds: a short run dumps a screen, the test reads tap positions from that
// dump, and a longer run replays the same steps and goes on from there. This relies on every run
// starting from the same emptied store, so that a button sits where the earlier dump found it.
class WebPagesRun : public RunnerTest {
protected:
    // GoogleTest skips the test body after a fatal failure here but still calls TearDown, so
    // pages.stop() also runs when start() has failed.
    void SetUp() override {
        RunnerTest::SetUp();
        ASSERT_TRUE(pages.start());
    }
    void TearDown() override {
        pages.stop();
        RunnerTest::TearDown();
    }
    // One --net name=address pair for each of the two pages. The addresses are asked from the
    // servers at each run, which comes after SetUp has started them.
    std::vector<std::string> pageOptions() const {
        return {"--net", "store-page=" + pages.baseUrl(loopback::Service::StorePage), "--net",
                "apps-page=" + pages.baseUrl(loopback::Service::AppsPage)};
    }
    // A fresh start (the store emptied) runs the script.
    RunResult run(const std::string& script) {
        std::filesystem::remove_all(path("data"));
        return runScript(script, pageOptions());
    }
    std::string storePage(const std::string& below = "") const {
        return pages.baseUrl(loopback::Service::StorePage) + "/com.tarvostudio.tovikasayur/android" + below;
    }
    std::string appsPage(const std::string& below = "") const {
        return pages.baseUrl(loopback::Service::AppsPage) + loopback::kAppsPage + below;
    }
    // The address is copied into a std::string, so it outlives the dump, which callers often pass
    // as a temporary. Without a front web view the result is empty, and a comparison with a page
    // address fails instead of reading through a null pointer.
    static std::string pageUrl(const rapidjson::Document& dump) {
        const rapidjson::Value* web = dump::frontWebView(dump);
        return web ? (*web)["url"].GetString() : "";
    }
    // Drawn: the picture and every node above it visible.
    static bool shows(const rapidjson::Document& dump, const std::string& picture) {
        for (const auto& [name, box] : dump::visiblePictures(dump["nodes"])) {
            if (name == picture) return true;
        }
        return false;
    }
    // Searches depth first. A node whose web view is not removed answers with its own visible
    // flag, and its children are not looked at; a false answer lets the caller go on to the next
    // sibling. A node with a removed view does not answer itself, but its children are still
    // searched.
    static bool pageVisible(const rapidjson::Document& dump, const rapidjson::Value& nodes) {
        if (nodes.HasMember("web") && !nodes["web"]["removed"].GetBool()) return nodes["visible"].GetBool();
        for (const auto& child : nodes["children"].GetArray()) {
            if (pageVisible(dump, child)) return true;
        }
        return false;
    }
    static std::vector<std::string> opened(const rapidjson::Document& dump) {
        std::vector<std::string> urls;
        for (const auto& item : dump["urls"].GetArray()) urls.emplace_back(item["url"].GetString());
        return urls;
    }

    // Black pixels in a window rectangle: the page's address is drawn in black on the white page.
    static int blackPixels(const dump::Picture& shot, eng::Rect area) {
        int n = 0;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) n += dump::isBlack(shot, x, y);
        }
        return n;
    }

    loopback::SampleServers pages;
};

TEST_F(WebPagesRun, ThePromotionButtonLeadsToThePromotionWhoseShopOpensTheStoreLink) {
    RunResult result = run(kToMenu);
    ASSERT_EQ(result.status, 0) << result.err;
    const rapidjson::Document menu = readJson("menu.json");
    // This button is drawn from a skeleton and not a single picture, so it is looked up by its
    // skeleton file and the tap is put together by hand from its centre.
    const rapidjson::Value* button = dump::findSkeleton(menu["nodes"], "internal/data/ScenePromo/ButtonPromo.json");
    ASSERT_NE(button, nullptr);
    const std::string toPromo = "tap " + dump::centreOf(*button) + "\nwait 1\ndump promo.json\nshot promo.png\n";
    result = run(kToMenu + toPromo);
    ASSERT_EQ(result.status, 0) << result.err;
    const rapidjson::Document promo = readJson("promo.json");
    ASSERT_STREQ(promo["screen"].GetString(), "ScenePromo");
    const std::string shop = dump::tapOn(promo, "internal/data/ScenePromo/ButtonBelanja.png");
    const std::string back = dump::tapOn(promo, "internal/data/ScenePromo/ButtonKembali.png");
    // An empty text would simply drop the tap from the next script, and the later checks would
    // then fail far from the cause.
    ASSERT_FALSE(shop.empty());
    ASSERT_FALSE(back.empty());

    result = run(kToMenu + toPromo + shop + "wait 0.5\ndump shop.json\n" + back + "wait 1\ndump home.json\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(shows(readJson("promo.json"), "internal/data/ScenePromo/TitlePromo.png"));
    expectDrawn(readJson("promo.json"), "promo.png");
    const rapidjson::Document shopped = readJson("shop.json");
    ASSERT_EQ(opened(shopped).size(), 1u);
    EXPECT_NE(opened(shopped)[0].find("/v1/redirect/qz/com.tarvostudio.tovikasayur"), std::string::npos) << opened(shopped)[0];
    EXPECT_STREQ(shopped["screen"].GetString(), "ScenePromo") << "the screen stays";
    // Only sounds after the promotion screen's dump count, which leaves out the tap that led
    // there. The time comes from the second run and the sounds from the third; they compare
    // because both runs replay the same steps up to that dump.
    EXPECT_EQ(dump::effects(shopped, promo["time"].GetDouble()), std::vector<std::string>{"sfx/touch.ogg"});
    const rapidjson::Document home = readJson("home.json");
    EXPECT_STREQ(home["screen"].GetString(), "SceneMenu");
    EXPECT_EQ(dump::firstArgs(home, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePromo", "SceneMenu"}));
}

TEST_F(WebPagesRun, TheSidePanelsShopOpensTheStorePageWhichKeepsItsLinksGoesBackAndReloads) {
    RunResult result = run(kToMenu);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string toStore =
        dump::tapOn(readJson("menu.json"), "internal/store/menu/PanelToko.png") + "wait 1\ndump loading.json\nwait 0.1\n"
        "dump store.json\nshot store.png\n";
    result = run(kToMenu + toStore);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string reload = dump::tapOn(readJson("store.json"), "SceneMore/ButtonReload1.png");
    ASSERT_FALSE(reload.empty());

    // The page history grows from the store page to the full page and then the moved page. The
    // outside link sits between those two, so moved.json shows both that it went to the browser
    // and that it added no entry: three entries, not four. The back key returns to the full page,
    // the reload button starts over with one entry, and the last back key, with nothing to go back
    // to, leaves for the menu.
    result = run(kToMenu + toStore + "link " + storePage(loopback::kStoreFull) + "\ndump full.json\n" +
                 "link https://outside.example/help\nredirect " + storePage(loopback::kStoreMoved) +
                 "\ndump moved.json\nkey back\nwait 0.1\ndump back.json\n" + reload +
                 "wait 0.1\ndump reloading.json\nwait 0.1\ndump reloaded.json\n"
                 "key back\nwait 1\ndump home.json\n");
    ASSERT_EQ(result.status, 0) << result.err;

    // The last run wrote store.json and store.png again, so these checks look at the same run as
    // the ones further down.
    const rapidjson::Document store = readJson("store.json");
    ASSERT_STREQ(store["screen"].GetString(), "SceneTokoTarvo");
    EXPECT_EQ(pageUrl(store), storePage());
    EXPECT_TRUE(pageVisible(store, store["nodes"]));
    EXPECT_FALSE(shows(store, "internal/store/LoadingSpin.png"));
    EXPECT_TRUE(shows(store, "internal/store/HeaderStore.png"));
    expectDrawn(store, "store.png");
    // The page (0 to 643 high) shows its address at its top left, under the header.
    const dump::Picture shot = dump::readPng(path("store.png"));
    ASSERT_FALSE(shot.rgba.empty());
    EXPECT_GT(blackPixels(shot, {8, 610, 400, 33}), 50);
    EXPECT_EQ(blackPixels(shot, {8, 100, 400, 300}), 0) << "the rest of the page is white";

    EXPECT_EQ(pageUrl(readJson("full.json")), storePage(loopback::kStoreFull));
    const rapidjson::Document moved = readJson("moved.json");
    EXPECT_EQ(opened(moved), std::vector<std::string>{"https://outside.example/help"}) << "outside the store: the browser";
    EXPECT_EQ(pageUrl(moved), storePage(loopback::kStoreMoved));
    // The next line reads through this pointer, so a missing web view has to end the test here.
    ASSERT_NE(dump::frontWebView(moved), nullptr);
    EXPECT_EQ((*dump::frontWebView(moved))["history"].Size(), 3u);
    EXPECT_EQ(pageUrl(readJson("back.json")), storePage(loopback::kStoreFull)) << "the back key goes back in the page";
    EXPECT_STREQ(readJson("back.json")["screen"].GetString(), "SceneTokoTarvo");

    const rapidjson::Document reloaded = readJson("reloaded.json");
    EXPECT_STREQ(reloaded["screen"].GetString(), "SceneTokoTarvo");
    EXPECT_EQ(pageUrl(reloaded), storePage()) << "a fresh screen loads the store page again";
    EXPECT_EQ((*dump::frontWebView(reloaded))["history"].Size(), 1u);
    EXPECT_EQ(dump::firstArgs(reloaded, "logScreen").back(), "SceneTokoTarvo");
    const rapidjson::Document home = readJson("home.json");
    EXPECT_STREQ(home["screen"].GetString(), "SceneMenu");
    // The store screen is logged twice because reloading builds the screen anew instead of loading
    // the page again in place.
    EXPECT_EQ(dump::firstArgs(home, "logScreen"), (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu",
                                                                            "SceneTokoTarvo", "SceneTokoTarvo", "SceneMenu"}));
    EXPECT_TRUE(home["messageBoxes"].Empty());
}

TEST_F(WebPagesRun, TheSidePanelsMoreGamesOpensTheAppsPageWhoseLinksGoToTheBrowserAndWhoseExitCloses) {
    RunResult result = run(kToMenu);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string toMore = dump::tapOn(readJson("menu.json"), "internal/PanelMoreGames.png") +
                               "wait 1\ndump loading.json\nwait 0.1\ndump more.json\nshot more.png\n";
    // The first link lies on the apps server itself and still goes to the browser, unlike the
    // store's inside links; the screen is then rebuilt. The second address carries gameview:exit
    // in its query, and the run is expected to end up in the menu from there.
    result = run(kToMenu + toMore + "link " + appsPage("/buah") + "\nwait 0.1\ndump rebuilt.json\n" + "redirect " +
                 appsPage("?then=gameview:exit") + "\nwait 1\ndump home.json\n");
    ASSERT_EQ(result.status, 0) << result.err;

    const rapidjson::Document more = readJson("more.json");
    ASSERT_STREQ(more["screen"].GetString(), "SceneMore");
    EXPECT_EQ(pageUrl(more), appsPage());
    EXPECT_TRUE(pageVisible(more, more["nodes"]));
    EXPECT_FALSE(shows(more, "SceneMore/IDHeader.png"));
    EXPECT_FALSE(shows(more, "SceneMore/ButtonClose1.png"));
    expectDrawn(more, "more.png");

    const rapidjson::Document rebuilt = readJson("rebuilt.json");
    // The whole list is compared, so a second opening of the same link would fail here too.
    EXPECT_EQ(opened(rebuilt), std::vector<std::string>{appsPage("/buah")});
    EXPECT_STREQ(rebuilt["screen"].GetString(), "SceneMore");
    EXPECT_EQ(pageUrl(rebuilt), appsPage()) << "the fresh screen loads the apps page again";
    EXPECT_EQ(dump::firstArgs(rebuilt, "logScreen").back(), "SceneMore");

    const rapidjson::Document home = readJson("home.json");
    EXPECT_STREQ(home["screen"].GetString(), "SceneMenu");
    // The one entry is the /buah link from before, since the list covers the run so far.
    EXPECT_EQ(opened(home).size(), 1u) << "the exit address opens nothing";
    EXPECT_EQ(dump::firstArgs(home, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "SceneMore", "SceneMore", "SceneMenu"}));
}

TEST_F(WebPagesRun, AnAppsPageThatCannotBeLoadedShowsTheMessageBoxAndTheBackKeyLeaves) {
    // The answer has to be set before the run that opens the page. GoogleTest builds a new fixture
    // for each test, so these servers and their 503 do not reach the other tests.
    pages.server(loopback::Service::AppsPage).script(loopback::kAppsPage, loopback::Behaviour::answerStatus(503));
    RunResult result = run(kToMenu);
    ASSERT_EQ(result.status, 0) << result.err;
    result = run(kToMenu + dump::tapOn(readJson("menu.json"), "internal/PanelMoreGames.png") +
                 "wait 1\ndump loading.json\nwait 0.5\ndump failed.json\nkey back\nwait 1\ndump home.json\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const rapidjson::Document failed = readJson("failed.json");
    ASSERT_STREQ(failed["screen"].GetString(), "SceneMore");
    // Fatal because the next lines index the first box. Exactly one is expected, so a repeated
    // message for the same failed load would be noticed.
    ASSERT_EQ(failed["messageBoxes"].Size(), 1u);
    EXPECT_STREQ(failed["messageBoxes"][0]["message"].GetString(), "Connection Failed");
    EXPECT_STREQ(failed["messageBoxes"][0]["title"].GetString(),
                 "Could not connect to server.\nCheck your internet connection");
    EXPECT_TRUE(shows(failed, "SceneMore/loading.png"));
    // The loading picture stays in view while the page itself stays hidden, the reverse of a load
    // that succeeds.
    EXPECT_FALSE(pageVisible(failed, failed["nodes"]));
    EXPECT_STREQ(readJson("home.json")["screen"].GetString(), "SceneMenu");
}

}  // namespace
