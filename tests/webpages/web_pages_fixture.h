#pragma once
// The store and more-apps screens and the promotion screen over the game
// started headless, with the store and apps pages served by their loopback
// stand-ins and the store domain pointed at the store's stand-in.

#include <chrono>
#include <string>

#include "../menu/menu_fixture.h"
#include "core/game_servers.h"
#include "harness/web_view_test_hooks.h"
#include "host/host_classes.h"
#include "platform/net/net_activity.h"
#include "platform/net/server_addresses.h"
#include "platform/system/message_box.h"
#include "platform/system/url_opener.h"
#include "platform/web/web_view.h"
#include "tools/loopback/sample_servers.h"

class WebPagesTest : public MenuTest {
protected:
    static constexpr const char* kPackage = "com.tarvostudio.tovikasayur";

    void beforeLaunch() override {
        host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", std::string(kPackage));
        ASSERT_TRUE(servers.start());
        eng::ServerAddresses::setOverride("store-page", servers.baseUrl(loopback::Service::StorePage));
        eng::ServerAddresses::setOverride("apps-page", servers.baseUrl(loopback::Service::AppsPage));
        setStoreDomainOverride(storeHost());
    }
    void TearDown() override {
        releasePages();
        MenuTest::TearDown();
        servers.stop();
        clearStoreDomainOverride();
    }

    // A fresh screen on show without a fade, its first frame run.
    template <typename Screen>
    Screen* open() {
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        eng::clearUrlOpenLog();
        eng::clearMessageBoxLog();
        eng::Director::instance().replaceScene(Screen::scene());
        game.step();
        auto* screen = dynamic_cast<Screen*>(game.screenLayer());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // The answers under way arrive, then a frame hands them over.
    void settle() {
        ASSERT_TRUE(eng::waitUntilNetworkIdle(std::chrono::seconds(5)));
        game.step();
    }

    // The two pages' answers wait until released, so a test sees the screens while they load.
    void holdPages() {
        servers.server(loopback::Service::StorePage).holdAnswers(storePagePath());
        servers.server(loopback::Service::AppsPage).holdAnswers(loopback::kAppsPage);
    }
    void releasePages() {
        servers.server(loopback::Service::StorePage).releaseAnswers(storePagePath());
        servers.server(loopback::Service::AppsPage).releaseAnswers(loopback::kAppsPage);
    }
    static std::string storePagePath() { return std::string("/") + kPackage + "/android"; }

    std::string storeHost() const {
        const std::string base = servers.baseUrl(loopback::Service::StorePage);
        return base.substr(base.find("://") + 3);
    }
    std::string storePage(const std::string& below = "") const {
        return servers.baseUrl(loopback::Service::StorePage) + "/" + kPackage + "/android" + below;
    }
    std::string appsPage(const std::string& below = "") const {
        return servers.baseUrl(loopback::Service::AppsPage) + loopback::kAppsPage + below;
    }

    void navigate(const std::string& url, eng::PageNavigation how = eng::PageNavigation::Link) {
        ASSERT_TRUE(eng::navigateFrontWebView(game.runningScene(), url, how)) << url;
    }

    static std::vector<std::string> openedUrls() {
        std::vector<std::string> urls;
        for (const eng::UrlOpenRecord& record : eng::urlOpenLog()) urls.push_back(record.url);
        return urls;
    }
    static const eng::Director::TransitionRecord& lastTransition() {
        return eng::Director::instance().transitionLog().back();
    }
    static eng::Vec2 windowCentre(const eng::Node* button) {
        const eng::Rect box = button->getBoundingBox();
        return button->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    void tapButton(const eng::Node* button) { game.tap(windowCentre(button)); }
    // Release on a button and press the back key, both delivered in one frame.
    void buttonAndBackKeyTogether(const eng::Node* button) {
        const eng::Vec2 at = windowCentre(button);
        game.press(at);
        game.step();
        game.release(at);
        game.key(eng::kKeyBack);
        game.step();
    }

    loopback::SampleServers servers;
};
