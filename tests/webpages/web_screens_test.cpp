// The store and more-apps screens: their layout by language, the spinner,
// which links stay in the page, going back, reloading, the more-apps page's
// exit address and rebuild after its first load, the failed load's message
// box, and leaving once.

#include <functional>

#include "core/global_var.h"
#include "platform/menu/menu.h"
#include "screens/scene_more.h"
#include "screens/scene_toko_tarvo.h"
#include "web_pages_fixture.h"

namespace {

// Gives the path alone, as holdAnswers and releaseAnswers take it, while appsPage in the fixture
// puts the server's base address in front. The two must be built from the same tail, or a test
// would hold one page and visit another.
std::string appsPath(const std::string& below) { return std::string(loopback::kAppsPage) + below; }

using Outcome = eng::WebView::Outcome;

constexpr const char* kTouch = "sfx/touch";

// The answers are held before the screen opens, so the loading state can be checked at leisure;
// the second half lets them through and checks the swap from spinner to page.
TEST_F(WebPagesTest, TheStoreScreenShowsItsPageBelowTheHeaderOnceLoaded) {
    holdPages();
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    const float rx = GlobalVar::relativeSize.x;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    // open() clears the host call log first, so entry 0 belongs to this screen. at() throws if
    // nothing was logged, which fails the test instead of reading past the end.
    EXPECT_EQ(records::hostCallsOf("logScreen").at(0).arguments.at(0), eng::HostValue(std::string("SceneTokoTarvo")));
    EXPECT_EQ(hostCallCount("AdMobBannerWrapper.hideBanner"), 1);
    EXPECT_EQ(toko->storeAddress, storePage());

    EXPECT_EQ(toko->buttonClose->getPosition(), eng::Vec2(44, 726));
    // Items in the middle shift by rx, this one at the right edge by 2 * rx, and the close button
    // at the left not at all. With rx = 0 the layout is 1024 wide, and both buttons stand 44 from
    // their edge: 44 and 1024 - 980.
    EXPECT_EQ(toko->buttonReload->getPosition(), eng::Vec2(980 + 2 * rx, 726));
    EXPECT_EQ(toko->menu->getLocalZOrder(), 5);
    EXPECT_TRUE(toko->menu->isVisible());
    EXPECT_EQ(toko->header->getPictureName(), "internal/store/HeaderStore.png");
    EXPECT_EQ(toko->header->getPosition(), eng::Vec2(512 + rx, 698));
    EXPECT_EQ(toko->header->getLocalZOrder(), 4);
    EXPECT_TRUE(toko->header->isVisible());
    EXPECT_EQ(toko->spinner->getPictureName(), "internal/store/LoadingSpin.png");
    EXPECT_EQ(toko->spinner->getPosition(), eng::Vec2(512 + rx, 324));
    EXPECT_EQ(toko->spinner->getColor(), eng::Color3B(128, 128, 128));
    EXPECT_FLOAT_EQ(toko->spinner->getScale(), 1);
    EXPECT_EQ(toko->spinner->getLocalZOrder(), 10);
    // 321.5 is half the view's height of 643, so a view placed by its middle reaches from 0 up to
    // 643 and leaves the strip above to the header and buttons.
    EXPECT_EQ(toko->webView->getPosition(), eng::Vec2(512 + rx, 321.5f));
    EXPECT_EQ(toko->webView->getContentSize(), eng::Size(visible.width, 643));
    EXPECT_TRUE(toko->webView->scalesPageToFit());

    EXPECT_FALSE(toko->webView->isVisible());
    EXPECT_TRUE(toko->spinner->isVisible());
    // Must come before settle(), which waits for the network to go idle and then runs the frame
    // that delivers the answer.
    releasePages();
    settle();
    EXPECT_TRUE(toko->webView->isVisible());
    EXPECT_FALSE(toko->spinner->isVisible());
    EXPECT_EQ(toko->webView->history(), std::vector<std::string>{storePage()});
}

// Header and menu are still built here, with their pictures, but stay hidden. The view is
// therefore centred in the whole visible area and takes its full size, unlike the store's, which
// stops at 643.
TEST_F(WebPagesTest, TheMoreAppsPageFillsTheWindowWithoutHeaderOrButtons) {
    holdPages();
    SceneMore* more = open<SceneMore>();
    ASSERT_NE(more, nullptr);
    const float rx = GlobalVar::relativeSize.x;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    EXPECT_EQ(hostCallCount("AdMobBannerWrapper.hideBanner"), 1);
    EXPECT_FALSE(more->header->isVisible());
    EXPECT_FALSE(more->menu->isVisible());
    EXPECT_EQ(more->header->getPictureName(), "SceneMore/IDHeader.png");
    EXPECT_EQ(more->spinner->getPictureName(), "SceneMore/loading.png");
    EXPECT_EQ(more->spinner->getPosition(), eng::Vec2(512 + rx, 384));
    EXPECT_FLOAT_EQ(more->spinner->getScale(), 0.5f);
    EXPECT_EQ(more->webView->getPosition(), eng::Vec2(visible.width / 2, visible.height / 2));
    EXPECT_EQ(more->webView->getContentSize(), visible);
    // Stays 0 until the first page has arrived. The value decides where later links go, so it must
    // not change while the answer is still held.
    EXPECT_EQ(more->loaded, 0);
    EXPECT_TRUE(more->spinner->isVisible());
    releasePages();
    settle();
    EXPECT_EQ(more->loaded, 1);
    EXPECT_TRUE(more->webView->isVisible());
    EXPECT_FALSE(more->spinner->isVisible());
    EXPECT_EQ(more->webView->history(), std::vector<std::string>{appsPage()});
}

// Languages 0 and 2 share the same pictures, so the choice is a test for 1 and not a picture for
// each language.
TEST_F(WebPagesTest, HeadersAreEnglishOnlyForLanguageOne) {
    const struct {
        int language;
        const char* store;
        const char* more;
    } cases[] = {
        {0, "internal/store/HeaderStore.png", "SceneMore/IDHeader.png"},
        {1, "internal/store/EN_HeaderStore.png", "SceneMore/ENHeader.png"},
        {2, "internal/store/HeaderStore.png", "SceneMore/IDHeader.png"},
    };
    for (const auto& c : cases) {
        // Set before open(), since the header's picture is checked on a screen built after the
        // change.
        GlobalVar::language = c.language;
        SceneTokoTarvo* toko = open<SceneTokoTarvo>();
        ASSERT_NE(toko, nullptr);
        EXPECT_EQ(toko->header->getPictureName(), c.store) << c.language;
        SceneMore* more = open<SceneMore>();
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->header->getPictureName(), c.more) << c.language;
    }
    // The language is a global that outlives the screens, so it is put back once the cases are
    // done.
    GlobalVar::language = 0;
}

TEST_F(WebPagesTest, TheSpinnerTurnsThirtyDegreesEveryStepAndWrapsAtThreeSixty) {
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    // On the clock: 0.075 s a step, the first one step after the screen was made.
    game.runSeconds(0.075 * 3 + 0.01);
    // 0.235 s holds the steps at 0.075, 0.15 and 0.225 s, and the next is due at 0.3 s: three
    // steps of 30 degrees make 90. The extra 0.01 s keeps rounding from losing the third.
    EXPECT_FLOAT_EQ(toko->spinner->getRotation(), 90);
    toko->spinner->setRotation(0);
    // Calls the step directly, with no frames between, so the clock adds no turns of its own.
    // Thirteen steps go one past the full circle: step 11 gives 330, step 12 gives 360 % 360 = 0
    // and step 13 gives 30.
    for (int step = 1; step <= 13; ++step) {
        toko->loader(WebPageScreen::kSpinnerSeconds);
        EXPECT_FLOAT_EQ(toko->spinner->getRotation(), static_cast<float>((30 * step) % 360)) << step;
    }
}

TEST_F(WebPagesTest, TheStoreKeepsLinksOfItsDomainAndSendsTheRestToTheBrowser) {
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    settle();
    enum class Goes { InThePage, ToTheBrowser };
    const struct {
        const char* name;
        std::string url;
        Goes goes;
        eng::UrlOpening browser;  // when it goes to the browser
    } cases[] = {
        {"outside the store", "https://outside.example/help", Goes::ToTheBrowser, eng::UrlOpening::Opened},
        {"the domain in another scheme", "intent://" + storeHost() + "/#Intent;end", Goes::ToTheBrowser,
         eng::UrlOpening::Refused},
        {"a script address with the domain", "javascript:location='http://" + storeHost() + "'", Goes::ToTheBrowser,
         eng::UrlOpening::Refused},
        {"a page of the store", storePage(loopback::kStoreFull), Goes::InThePage, {}},
        {"the domain in another server's query", appsPage("/buah?from=" + storeHost()), Goes::InThePage, {}},
        // Loaded in the view, where the apps server has no such page.
        {"the domain in another server's path", appsPage("/" + storeHost()), Goes::InThePage, {}},
    };
    // The cases share one screen and run in order, each from the page the one before left on show.
    // The log of opened addresses is cleared per case, so entry 0 is the case's own.
    for (const auto& c : cases) {
        eng::clearUrlOpenLog();
        const size_t loadsBefore = toko->webView->loads().size();
        navigate(c.url);
        // No frame has run since navigate(), so the new page is still pending here: the view is
        // already hidden and the spinner back. Only settle() completes the load.
        if (c.goes == Goes::InThePage) {
            EXPECT_TRUE(openedUrls().empty()) << c.name;
            EXPECT_TRUE(toko->spinner->isVisible()) << c.name;
            EXPECT_FALSE(toko->webView->isVisible()) << c.name;
            EXPECT_TRUE(toko->webView->hasPendingLoad()) << c.name;
            settle();
            EXPECT_EQ(toko->webView->getURL(), c.url) << c.name;
        } else {
            // An ASSERT, because the next check reads entry 0 of the log.
            ASSERT_EQ(openedUrls(), std::vector<std::string>{c.url}) << c.name;
            EXPECT_EQ(eng::urlOpenLog()[0].result, c.browser) << c.name;
            EXPECT_EQ(toko->webView->loads().back().outcome, Outcome::Refused) << c.name;
            EXPECT_FALSE(toko->webView->hasPendingLoad()) << c.name;
            EXPECT_TRUE(toko->webView->isVisible()) << c.name << ": the page stays";
            EXPECT_FALSE(toko->spinner->isVisible()) << c.name;
        }
        // Holds for both outcomes, since a refused load is recorded in loads() as well.
        EXPECT_GT(toko->webView->loads().size(), loadsBefore) << c.name;
    }
    EXPECT_EQ(game.screenClassName(), "SceneTokoTarvo");
}

// Builds a history of three pages and walks it back: the first two presses go to the second and
// first page, and the third, with nothing left to go back to, leaves for the menu.
TEST_F(WebPagesTest, TheStoresBackKeyWalksBackThroughItsPagesBeforeItLeaves) {
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    settle();
    navigate(storePage(loopback::kStoreFull));
    settle();
    // A redirect made by the page's script gets its own history entry, like a followed link, which
    // is why three entries are expected below.
    navigate(storePage(loopback::kStoreMoved), eng::PageNavigation::ScriptRedirect);
    settle();
    ASSERT_EQ(toko->webView->history().size(), 3u);
    const size_t before = transitions();

    game.key(eng::kKeyBack);
    game.step();
    settle();
    EXPECT_EQ(toko->webView->getURL(), storePage(loopback::kStoreFull));
    game.key(eng::kKeyBack);
    game.step();
    settle();
    EXPECT_EQ(toko->webView->getURL(), storePage());
    EXPECT_EQ(transitions(), before);
    // The touch sound belongs to leaving the screen, so stepping back through pages stays silent.
    // The third press raises the count to 1.
    EXPECT_EQ(played(kTouch), 0);

    game.key(eng::kKeyBack);
    game.step();
    ASSERT_EQ(transitions(), before + 1);
    EXPECT_EQ(lastTransition().incomingLayerClass, "SceneMenu");
    EXPECT_FLOAT_EQ(lastTransition().duration, 0.25f);
    EXPECT_EQ(played(kTouch), 1);
}

// Reload replaces the whole screen instead of loading the page again in the same view, so the old
// view must be removed and a different layer must be on show.
TEST_F(WebPagesTest, ReloadBuildsAFreshStoreScreenWithoutATransitionOnce) {
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    settle();
    // The Ptr keeps the view alive after its screen is gone, so isRemoved() can still be asked
    // below.
    const eng::Ptr<eng::WebView> oldView = toko->webView;
    const size_t before = transitions();
    // Held again so that the fresh screen is caught while loading, with its spinner showing.
    holdPages();
    // Two presses in one frame build one screen.
    toko->buttonRefreshCallback(toko->buttonReload);
    // The second call comes before any frame has run, so the first must itself leave a mark that
    // makes this one do nothing. One transition and one touch sound prove it.
    toko->buttonRefreshCallback(toko->buttonReload);
    game.step();
    ASSERT_EQ(transitions(), before + 1);
    EXPECT_FLOAT_EQ(lastTransition().duration, 0);
    EXPECT_EQ(lastTransition().incomingLayerClass, "SceneTokoTarvo");
    EXPECT_EQ(played(kTouch), 1);
    EXPECT_TRUE(oldView->isRemoved());
    auto* fresh = dynamic_cast<SceneTokoTarvo*>(game.screenLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, toko);
    EXPECT_TRUE(fresh->spinner->isVisible());
    releasePages();
    settle();
    EXPECT_TRUE(fresh->webView->isVisible());
}

// Follows loaded through a full round: while it is 0 a web link stays in the view, once it is 1 a
// link goes to the browser, and the rebuilt screen starts at 0 again.
TEST_F(WebPagesTest, MoreAppsLinksStayInsideUntilTheFirstLoadThenOpenTheBrowserAndStartAfresh) {
    holdPages();
    SceneMore* more = open<SceneMore>();
    ASSERT_NE(more, nullptr);
    // Before the page has loaded: the address change stays in the view, with the spinner.
    navigate(appsPage(loopback::kAppsMoved), eng::PageNavigation::ScriptRedirect);
    EXPECT_TRUE(openedUrls().empty());
    EXPECT_TRUE(more->spinner->isVisible());
    // Entry 0 is the page's own load, which the redirect pushed aside before its answer came. A
    // dropped load leaves no history, so the list below holds the redirect's address alone.
    EXPECT_EQ(more->webView->loads()[0].outcome, Outcome::Dropped);
    releasePages();  // the first page's answer comes too, and is dropped
    settle();
    EXPECT_EQ(more->loaded, 1);
    EXPECT_EQ(more->webView->history(), std::vector<std::string>{appsPage(loopback::kAppsMoved)});

    // After it: the browser, and a fresh screen without a transition.
    const size_t before = transitions();
    // Kept by Ptr so that the view can be asked about its removal after the screen has been
    // replaced.
    const eng::Ptr<eng::WebView> oldView = more->webView;
    holdPages();
    // holdPages() holds the apps page's own path; this link has a longer one, so it is held here
    // and must be released by hand further down.
    servers.server(loopback::Service::AppsPage).holdAnswers(appsPath("/hewan"));
    navigate(appsPage("/hewan"));
    EXPECT_EQ(openedUrls(), std::vector<std::string>{appsPage("/hewan")});
    // Goes back to 0 within the navigation itself, before the frame that brings the fresh screen.
    EXPECT_EQ(more->loaded, 0);
    game.step();
    ASSERT_EQ(transitions(), before + 1);
    EXPECT_FLOAT_EQ(lastTransition().duration, 0);
    EXPECT_EQ(lastTransition().incomingLayerClass, "SceneMore");
    EXPECT_TRUE(oldView->isRemoved());
    auto* fresh = dynamic_cast<SceneMore*>(game.screenLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, more);
    EXPECT_TRUE(fresh->spinner->isVisible());
    EXPECT_EQ(fresh->webView->getURL(), appsPage());
    releasePages();
    servers.server(loopback::Service::AppsPage).releaseAnswers(appsPath("/hewan"));
    settle();
    EXPECT_EQ(fresh->loaded, 1);
    // The log has not been cleared since open(), so 1 counts the whole test.
    EXPECT_EQ(openedUrls().size(), 1u) << "the old view's load reaches nobody";
    // One entry for each time the screen was built: the opening and the rebuild.
    EXPECT_EQ(records::hostCallsOf("logScreen").size(), 2u);
}

// Even before the first load, when web links stay inside, an address of another scheme is handed
// to the system. The opener refuses it here, but the attempt is logged, and the view neither loads
// it nor gives up its own page.
TEST_F(WebPagesTest, MoreAppsOpensOnlyWebPagesInItsView) {
    holdPages();
    SceneMore* more = open<SceneMore>();
    ASSERT_NE(more, nullptr);
    navigate("market://details?id=com.example");
    ASSERT_EQ(openedUrls(), std::vector<std::string>{"market://details?id=com.example"});
    EXPECT_EQ(eng::urlOpenLog()[0].result, eng::UrlOpening::Refused);
    EXPECT_EQ(more->webView->loads().back().outcome, Outcome::Refused);
    EXPECT_TRUE(more->webView->hasPendingLoad()) << "the page's own load goes on";
}

// The exit words are recognised inside an ordinary web address, here in its query. They must be
// looked for before the rules for links, which would keep the address in the view while loaded is
// 0 and send it to the browser once it is 1.
TEST_F(WebPagesTest, TheExitAddressClosesTheMoreAppsPageEvenBeforeItHasLoaded) {
    for (bool loadedFirst : {false, true}) {
        if (!loadedFirst) holdPages();
        SceneMore* more = open<SceneMore>();
        ASSERT_NE(more, nullptr);
        if (loadedFirst) settle();
        EXPECT_EQ(more->loaded, loadedFirst ? 1 : 0);
        const size_t before = transitions();
        navigate(appsPage("?next=gameview:exit"), eng::PageNavigation::Link);
        EXPECT_EQ(more->webView->loads().back().outcome, Outcome::Refused);
        EXPECT_TRUE(openedUrls().empty()) << loadedFirst;
        // View and menu are already shut down before the next frame runs, so no further link or
        // button press can ask for a second exit.
        EXPECT_TRUE(more->webView->isRemoved());
        EXPECT_FALSE(more->menu->isEnabled());
        game.step();
        ASSERT_EQ(transitions(), before + 1) << loadedFirst;
        EXPECT_EQ(lastTransition().incomingLayerClass, "SceneMenu");
        EXPECT_FLOAT_EQ(lastTransition().duration, 0.25f);
        EXPECT_EQ(played(kTouch), 1);
        // 0.5 s outlasts the 0.25 s fade, so the next round opens its screen with no transition
        // under way.
        game.runSeconds(0.5);
        releasePages();
        settle();
    }
}

// Two different error statuses, 503 and 404, must lead to the same message box, and both screens
// stay open with the spinner in place of the page.
TEST_F(WebPagesTest, AFailedLoadBringsBackTheSpinnerWithTheMessageBox) {
    servers.server(loopback::Service::StorePage).script(std::string("/") + kPackage + "/android",
                                                        loopback::Behaviour::answerStatus(503));
    servers.server(loopback::Service::AppsPage).script(loopback::kAppsPage, loopback::Behaviour::answerStatus(404));
    // The two open() calls return different screen types; the function type turns both into the
    // shared base, so one loop can check them.
    const std::function<WebPageScreen*()> screens[] = {
        [this] { return open<SceneTokoTarvo>(); },
        [this] { return open<SceneMore>(); },
    };
    for (const auto& openScreen : screens) {
        WebPageScreen* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        settle();
        // open() clears the message box log, so 1 counts this screen's failure alone.
        ASSERT_EQ(eng::messageBoxLog().size(), 1u) << screen->className();
        EXPECT_EQ(eng::messageBoxLog()[0].message, "Connection Failed");
        EXPECT_EQ(eng::messageBoxLog()[0].title, "Could not connect to server.\nCheck your internet connection");
        EXPECT_TRUE(screen->spinner->isVisible());
        EXPECT_FALSE(screen->webView->isVisible());
        // 0.2 s covers two or three steps of 0.075 s, so the spinner turns 60 or 90 degrees and
        // cannot have come round to the same angle.
        const float turned = screen->spinner->getRotation();
        game.runSeconds(0.2);
        EXPECT_NE(screen->spinner->getRotation(), turned) << "the spinner keeps turning";
        EXPECT_EQ(game.screenClassName(), screen->className()) << "the screen stays";
    }
    // The store's reload tries again; once the page answers it shows.
    servers.server(loopback::Service::StorePage).clearScripts();
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    settle();
    EXPECT_TRUE(toko->webView->isVisible());
    EXPECT_TRUE(eng::messageBoxLog().empty());
}

// The close button and the back key both ask to leave in the same frame, and just one of them may
// count: one transition, one touch sound. It is checked for both screens, with the page's answer
// still held.
TEST_F(WebPagesTest, ClosingLeavesOnceAndTheClosedPageNeverCallsBack) {
    for (bool store : {true, false}) {
        holdPages();
        // The casts give both branches the common base type, without which the conditional
        // expression would not compile.
        WebPageScreen* screen = store ? static_cast<WebPageScreen*>(open<SceneTokoTarvo>())
                                      : static_cast<WebPageScreen*>(open<SceneMore>());
        ASSERT_NE(screen, nullptr);
        // The page is still loading when the screen closes.
        const eng::Ptr<eng::WebView> view = screen->webView;
        const size_t before = transitions();
        screen->menu->setVisible(true);  // the more-apps close button never shows; the back key is its way
        buttonAndBackKeyTogether(screen->buttonClose);
        ASSERT_EQ(transitions(), before + 1) << store;
        EXPECT_EQ(lastTransition().incomingLayerClass, "SceneMenu");
        EXPECT_EQ(played(kTouch), 1) << store;
        EXPECT_TRUE(view->isRemoved());
        // The fade ends and the screen is gone; the page's answer reaches nobody.
        game.runSeconds(0.5);
        releasePages();
        settle();
        EXPECT_EQ(game.screenClassName(), "SceneMenu");
        // Removing the view dropped its load, so the late answer shows neither a page nor a
        // message box over the menu.
        EXPECT_EQ(view->loads()[0].outcome, Outcome::Dropped);
        EXPECT_TRUE(eng::messageBoxLog().empty());
    }
}

}  // namespace
