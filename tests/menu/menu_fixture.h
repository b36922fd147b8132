#pragma once
// The game started headless with the in-process host, the texture packs
// loaded, and a main menu on screen. Layer points are turned into window
// points for touches (the layer is shifted right by the margin).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/game_fixture.h"
#include "ads/tarvo_ads.h"
#include "ads/tarvo_internal_ads.h"
#include "core/tarvo_res.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/random.h"
#include "harness/fake_host.h"
#include "platform/jni/host_call_log.h"
#include "harness/menu_test_hooks.h"
#include "platform/scene/director.h"
#include "screens/scene_menu.h"

class MenuTest : public GameTest {
protected:
    static constexpr const char* kWrapper = "com/tarvostudio/wrapper/CreativeWrapper";

    void SetUp() override {
        GameTest::SetUp();
        answerTablet(false);
        host.setAnswer(kWrapper, "showRate", "()V", std::monostate{});
        ASSERT_TRUE(launch(framePixels()));
        for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
    }

    virtual eng::Size framePixels() const { return {1920, 1080}; }

    void answerTablet(bool tablet) { host.setAnswer(kWrapper, "isTablet", "()Z", tablet); }

    // A fresh menu on screen, without a fade, at t = 0 of its opening.
    SceneMenu* openMenu() {
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        eng::Director::instance().replaceScene(SceneMenu::scene());
        game.step();
        auto* menu = dynamic_cast<SceneMenu*>(game.screenLayer());
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    static eng::Vec2 window(eng::Vec2 layerPoint) {
        return {layerPoint.x + static_cast<float>(CustomVar::jarakX), layerPoint.y};
    }
    void tapAt(eng::Vec2 layerPoint) { game.tap(window(layerPoint)); }
    // The centre of a node of the layer, in the layer's space.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }

    // The effects played since the last clear, in order.
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& call : eng::AudioEngine::callLog()) {
            if (call.op == eng::AudioOp::PlayEffect) out.push_back(call.path);
        }
        return out;
    }
    static int played(const std::string& effect) {
        int n = 0;
        for (const auto& e : effects()) n += e == effect + ".ogg" ? 1 : 0;
        return n;
    }

    // "Class.method" of every host call since the last clear.
    static std::vector<std::string> hostCalls() {
        std::vector<std::string> out;
        for (const auto& r : eng::hostCallLog()) {
            out.push_back(r.classPath.substr(r.classPath.rfind('/') + 1) + "." + r.method);
        }
        return out;
    }
    static int hostCallCount(const std::string& classDotMethod) {
        int n = 0;
        for (const auto& c : hostCalls()) n += c == classDotMethod ? 1 : 0;
        return n;
    }

    static size_t transitions() { return eng::Director::instance().transitionLog().size(); }

    eng::FakeHost host;
    eng::ScopedHostBackend useFakeHost{host};
};
