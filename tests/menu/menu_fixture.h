#pragma once
// The game started headless with the in-process host, the texture packs
// loaded, and a main menu on screen. Layer points are turned into window
// points for touches (the layer is shifted right by the margin).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ads/tarvo_ads.h"
#include "ads/tarvo_internal_ads.h"
#include "core/tarvo_res.h"
#include "harness/fake_host.h"
#include "harness/menu_test_hooks.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/random.h"
#include "platform/jni/host_call_log.h"
#include "platform/scene/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "screens/scene_menu.h"
#include "support/game_fixture.h"
#include "support/records.h"

using records::effects;
using records::hostCallCount;
using records::hostCalls;
using records::played;

class MenuTest : public GameTest {
protected:
    static constexpr const char* kWrapper = "com/tarvostudio/wrapper/CreativeWrapper";

    void SetUp() override {
        GameTest::SetUp();
        answerTablet(false);
        host.setAnswer(kWrapper, "showRate", "()V", std::monostate{});
        beforeLaunch();
        ASSERT_TRUE(launch(framePixels()));
        for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
    }

    virtual eng::Size framePixels() const { return {1920, 1080}; }
    // What a fixture sets up for the launch (servers it points at its stand-ins, say).
    virtual void beforeLaunch() {}

    void answerTablet(bool tablet) { host.setAnswer(kWrapper, "isTablet", "()Z", tablet); }

    // A fresh menu on screen, without a fade, at t = 0 of its opening.
    SceneMenu* openMenu() { return showScreen<SceneMenu>(); }

    static eng::Vec2 window(eng::Vec2 layerPoint) {
        return {layerPoint.x + static_cast<float>(CustomVar::jarakX), layerPoint.y};
    }
    void tapAt(eng::Vec2 layerPoint) { game.tap(window(layerPoint)); }
    // Each delivered in a frame of its own.
    void pressAt(eng::Vec2 layerPoint) {
        game.press(window(layerPoint));
        game.step();
    }
    void moveTo(eng::Vec2 layerPoint) {
        game.move(window(layerPoint));
        game.step();
    }
    void releaseAt(eng::Vec2 layerPoint) {
        game.release(window(layerPoint));
        game.step();
    }
    void cancelAt(eng::Vec2 layerPoint) {
        game.cancel(window(layerPoint));
        game.step();
    }
    // A press at the first point, moves through the others and the release at
    // the last, each in a frame of its own.
    void drag(std::initializer_list<eng::Vec2> points) {
        pressAt(*points.begin());
        for (auto at = points.begin() + 1; at != points.end(); ++at) moveTo(*at);
        releaseAt(*(points.end() - 1));
    }
    // The centre of a node of the layer, in the layer's space.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }

    static size_t transitions() { return eng::Director::instance().transitionLog().size(); }

    // The animation on track 0 of a skeleton; empty when none plays.
    // Interstitial requests, through whichever ad network's wrapper.
    static size_t interstitialRequests() { return records::hostCallsOf("showInterstitialAds").size(); }

    static std::string animationOf(const eng::SkeletonAnimation* skeleton) {
        const eng::TrackEntry* entry = skeleton->getCurrent(0);
        return entry ? entry->getAnimationName() : std::string();
    }

    eng::FakeHost host;
    eng::ScopedHostBackend useFakeHost{host};
};
