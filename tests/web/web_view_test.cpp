// The web view against the loopback stand-ins of the store and apps pages:
// which loads finish and fail, what a refusal stops, the history and going
// back, and that no callback reaches anyone once the view has left its scene.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../engine/engine_fixture.h"
#include "harness/web_view_test_hooks.h"
#include "platform/net/net_activity.h"
#include "platform/web/web_view.h"
#include "tools/loopback/sample_servers.h"

namespace {

using namespace std::chrono_literals;
using eng::WebView;
using Outcome = WebView::Outcome;

// One callback as it arrived. The thread is kept so that a test can check that answers come on the
// thread that runs the frames.
struct Event {
    std::string kind;  // "start", "finish", "fail"
    std::string url;
    std::thread::id thread;
};

// Puts one web view into the engine fixture's scene and writes its three callbacks into `events`,
// in order of arrival. The servers start before the view is made and stop only after the network
// is idle.
class WebViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(servers.start());
        makeView();
    }
    // Also called again inside a test to replace a view that has been removed. `view` then points
    // to the new one, and both report into the same `events`.
    void makeView() {
        view = WebView::create();
        view->setContentSize({800, 600});
        // `allow` is read when the question is asked, so a test can change the answer after the
        // view is made.
        view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            events.push_back({"start", url, std::this_thread::get_id()});
            return allow;
        });
        view->setOnDidFinishLoading([this](WebView*, const std::string& url) {
            events.push_back({"finish", url, std::this_thread::get_id()});
        });
        view->setOnDidFailLoading([this](WebView*, const std::string& url) {
            events.push_back({"fail", url, std::this_thread::get_id()});
        });
        scene->addChild(view);
    }
    void TearDown() override {
        // Requests under way get up to five seconds to end while the servers can still answer
        // them.
        eng::waitUntilNetworkIdle(5s);
        servers.stop();
        EngineTest::TearDown();
    }

    std::string store(const std::string& below = "") const {
        return servers.baseUrl(loopback::Service::StorePage) + "/com.example.app/android" + below;
    }
    std::string apps(const std::string& below = "") const {
        return servers.baseUrl(loopback::Service::AppsPage) + loopback::kAppsPage + below;
    }
    // The answers under way arrive, then a frame hands them over.
    void settle() {
        // A time-out leaves only this helper, before its frame; the calling test carries on into
        // its own checks.
        ASSERT_TRUE(eng::waitUntilNetworkIdle(5s));
        frames(1);
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const Event& e : events) out.push_back(e.kind + " " + e.url);
        return out;
    }

    loopback::SampleServers servers;
    eng::Ptr<WebView> view;
    std::vector<Event> events;
    bool allow = true;
};

TEST_F(WebViewTest, A2xxAnswerFinishesAndAnythingElseFailsOnTheEngineThreadInAFrame) {
    const struct {
        const char* name;
        std::string url;
        const char* ends;
    } cases[] = {
        {"the store page", store(), "finish"},
        {"a page below it", store(loopback::kStoreFull), "finish"},
        {"a redirect to a page", store(loopback::kStoreMoved), "finish"},
        {"a server error", store(loopback::kStoreBroken), "fail"},
        {"a missing page", store("/nothing"), "fail"},
        {"the apps page", apps(), "finish"},
        {"the apps page's redirect", apps(loopback::kAppsMoved), "finish"},
        {"the apps page's broken link", apps(loopback::kAppsBroken), "fail"},
        {"an address no web page has", "gameview:exit", "fail"},
    };
    for (const auto& c : cases) {
        // Only the events are emptied for each case; the view, its loads and its history carry on,
        // which the check after the loop relies on.
        events.clear();
        view->loadURL(c.url);
        // Waiting runs no frame. The answer is therefore in but not yet handed over, and the
        // single event is the "start" that loadURL asked for.
        ASSERT_TRUE(eng::waitUntilNetworkIdle(5s)) << c.name;
        EXPECT_EQ(events.size(), 1u) << c.name << ": only the question, until a frame hands the answer over";
        frames(1);
        // Both events carry the address that was asked for, also for the two redirects, where the
        // page comes from elsewhere. The address no web page has is asked about too and then fails
        // like the others.
        ASSERT_EQ(kinds(), (std::vector<std::string>{"start " + c.url, std::string(c.ends) + " " + c.url})) << c.name;
        EXPECT_EQ(events[1].thread, std::this_thread::get_id()) << c.name;
        EXPECT_EQ(view->loads().back().outcome, std::string(c.ends) == "finish" ? Outcome::Finished : Outcome::Failed);
        EXPECT_FALSE(view->hasPendingLoad());
    }
    // Finished loads only, each once, in order.
    EXPECT_EQ(view->history(), (std::vector<std::string>{store(), store(loopback::kStoreFull), store(loopback::kStoreMoved),
                                                         apps(), apps(loopback::kAppsMoved)}));
}

TEST_F(WebViewTest, ARefusedNavigationSendsNothingAndKeepsThePage) {
    view->loadURL(store());
    settle();
    // Switched only after the first page has finished, so that there is a page and a history entry
    // to keep.
    allow = false;
    events.clear();
    view->followLink(store(loopback::kStoreFull));
    view->scriptRedirect(apps());
    settle();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start " + store(loopback::kStoreFull), "start " + apps()}));
    // The question was asked, yet no request reached either server.
    EXPECT_EQ(servers.server(loopback::Service::StorePage).requestCount("/com.example.app/android/full"), 0u);
    EXPECT_EQ(servers.server(loopback::Service::AppsPage).requestCount(loopback::kAppsPage), 0u);
    EXPECT_EQ(view->history(), std::vector<std::string>{store()});
    EXPECT_EQ(view->getURL(), store());
    // Refused navigations are recorded too: the first page and the two refusals make three.
    ASSERT_EQ(view->loads().size(), 3u);
    EXPECT_EQ(view->loads()[1].outcome, Outcome::Refused);
    EXPECT_EQ(view->loads()[2].navigation, WebView::Navigation::ScriptRedirect);
}

TEST_F(WebViewTest, GoingBackWalksTheFinishedPagesAndAFailedPageIsNoStep) {
    view->loadURL(store());
    settle();
    EXPECT_FALSE(view->canGoBack());
    view->followLink(store(loopback::kStoreFull));
    settle();
    // This page fails and leaves no history entry, so the redirect below adds its page right after
    // the full one.
    view->followLink(store(loopback::kStoreBroken));
    settle();
    // Takes the scene instead of the view and has to find the view itself. A script redirect adds
    // a step to the history like a followed link.
    eng::navigateFrontWebView(scene, store(loopback::kStoreMoved), eng::PageNavigation::ScriptRedirect);
    settle();
    ASSERT_EQ(view->history(), (std::vector<std::string>{store(), store(loopback::kStoreFull), store(loopback::kStoreMoved)}));

    events.clear();
    ASSERT_TRUE(view->canGoBack());
    // Going back loads the earlier page again, with its own question and answer. The history
    // shrinks from three entries to two instead of gaining one.
    view->goBack();
    settle();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start " + store(loopback::kStoreFull), "finish " + store(loopback::kStoreFull)}));
    EXPECT_EQ(view->history(), (std::vector<std::string>{store(), store(loopback::kStoreFull)}));
    view->goBack();
    settle();
    EXPECT_EQ(view->history(), std::vector<std::string>{store()});
    EXPECT_FALSE(view->canGoBack());
    events.clear();
    // With one page left, not even the question is asked.
    view->goBack();
    settle();
    EXPECT_TRUE(events.empty()) << "nothing before the first page";
}

TEST_F(WebViewTest, OnlyTheNewestNavigationIsAnswered) {
    auto& storeServer = servers.server(loopback::Service::StorePage);
    // Held answers keep the first load under way while the second begins.
    storeServer.holdAnswers("/com.example.app/android");
    view->loadURL(store());
    // The first request must have reached the server before the next navigation, or there would be
    // no older answer to drop.
    ASSERT_TRUE(storeServer.waitForRequests("/com.example.app/android", 1, 5s));
    view->followLink(store(loopback::kStoreFull));
    ASSERT_TRUE(storeServer.waitForRequests("/com.example.app/android/full", 1, 5s));
    // Released only once both requests are in, so the first answer comes after its load has been
    // replaced. It produces no event, and its load is marked Dropped.
    storeServer.releaseAnswers("/com.example.app/android");
    settle();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start " + store(), "start " + store(loopback::kStoreFull),
                                                 "finish " + store(loopback::kStoreFull)}));
    EXPECT_EQ(view->loads()[0].outcome, Outcome::Dropped);
    EXPECT_EQ(view->history(), std::vector<std::string>{store(loopback::kStoreFull)});
}

TEST_F(WebViewTest, AForcedEndIsDeliveredAtOnceAndTheRealAnswerIsDropped) {
    auto& storeServer = servers.server(loopback::Service::StorePage);
    storeServer.holdAnswers("/com.example.app/android");
    for (const bool finish : {false, true}) {
        events.clear();
        view->loadURL(store());
        // The server's count runs on across both rounds, so the second round waits for two
        // requests.
        ASSERT_TRUE(storeServer.waitForRequests("/com.example.app/android", finish ? 2 : 1, 5s));
        // No frame is run before the events are checked: the forced end has to arrive inside this
        // call.
        EXPECT_TRUE(finish ? view->finishPendingLoad() : view->failPendingLoad());
        EXPECT_FALSE(view->finishPendingLoad()) << "nothing is under way any more";
        EXPECT_EQ(kinds(), (std::vector<std::string>{"start " + store(), (finish ? "finish " : "fail ") + store()}));
    }
    storeServer.releaseAnswers("/com.example.app/android");
    settle();
    // The two events are the second round's "start" and "finish", since the list was emptied
    // between the rounds. The forced failure left no history entry, the forced finish left one.
    EXPECT_EQ(events.size(), 2u) << "the real answers reach nobody";
    EXPECT_EQ(view->history(), std::vector<std::string>{store()});
}

TEST_F(WebViewTest, AnAnswerWaitsWhileTheSceneIsPausedAndComesWhenItResumes) {
    // Pausing holds back the callback, not the request: settle still sees the network go idle, and
    // the load stays pending through six frames.
    scene->pauseSubtree();
    view->loadURL(store());
    settle();
    frames(5);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(view->hasPendingLoad());
    scene->resumeSubtree();
    frames(1);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start " + store(), "finish " + store()}));
}

TEST_F(WebViewTest, NoCallbackArrivesOnceTheViewHasLeftItsScene) {
    // Three ways of leaving: the view alone, the whole scene, and the view with the test's own
    // reference dropped as well.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"removed from its parent", [this] { view->removeFromParent(); }},
        {"its scene released", [this] { scene->onExit(); }},
        {"gone altogether", [this] {
             view->removeFromParent();
             view.reset();
         }},
    };
    for (const auto& c : cases) {
        // A removed view starts nothing more, so each case needs a new one.
        makeView();
        view->loadURL(store());
        // Drops the "start" of this load, so anything found later is a callback that came after
        // leaving.
        events.clear();
        c.leave();
        settle();
        frames(3);
        EXPECT_TRUE(events.empty()) << c.name;
        // The last case has let go of the view, so there is none to ask.
        if (view) {
            EXPECT_TRUE(view->isRemoved()) << c.name;
            view->followLink(store(loopback::kStoreFull));
            EXPECT_TRUE(events.empty()) << c.name << ": a removed view starts nothing";
            EXPECT_FALSE(view->hasPendingLoad()) << c.name;
        }
        // The case that released the scene left it stopped; the next view needs a running one.
        if (!scene->isRunning()) scene->onEnter();
    }
}

TEST_F(WebViewTest, ACallbackThatRemovesTheViewEndsTheNavigation) {
    // Replaces the recording callback from makeView, so it has to add its own event.
    view->setOnShouldStartLoading([this](WebView* v, const std::string& url) {
        events.push_back({"start", url, std::this_thread::get_id()});
        v->removeFromParent();
        view.reset();  // the callback's view is its last owner's no longer
        // The answer allows the load, but the view is gone by then, so no request may go out.
        return true;
    });
    // A plain pointer owns nothing, so the reset in the callback does drop the test's last
    // reference. It must not be used after followLink returns.
    WebView* raw = view;
    raw->followLink(store());
    settle();
    EXPECT_EQ(kinds(), std::vector<std::string>{"start " + store()});
    EXPECT_EQ(servers.server(loopback::Service::StorePage).requestCount("/com.example.app/android"), 0u);
}

}  // namespace
