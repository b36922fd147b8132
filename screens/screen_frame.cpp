/*
 * Carries out creation, input routing and leaving for the screens built on it. The listeners made
 * in init call virtual methods, so a screen changes its behaviour by overriding them. A leave goes
 * through beginLeave, which records the code, then stopForClosing and replaceWithFade; leaving_ is
 * cleared only in init.
 */
#include "screens/screen_frame.h"

#include "core/custom_var.h"
#include "core/tarvo_analytics.h"
#include "core/tarvo_audio.h"
#include "platform/actions/vocabulary.h"

bool ScreenFrame::init() {
    if (!eng::Layer::init()) return false;
    TarvoAnalytics::logScreen(className());
    // init runs on a finished object, so this and the listeners() and shift() calls reach the
    // derived screen's versions.
    beforeListeners();
    auto& dispatcher = eng::EventDispatcher::instance();
    if (listeners() == Listeners::TouchAndKeys) {
        auto touch = eng::TouchListener::create();
        touch->setSwallowTouches(eng::TouchListener::Swallow::Yes);
        touch->onTouchBegan = [this](eng::Touch* t, eng::Event* e) {
            nativeAdBoard_.handleTouch(touchInLayer(t));
            return onTouchBegan(t, e);
        };
        touch->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touch->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        touch->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
        dispatcher.addListenerWithSceneGraphPriority(touch, this);
    }
    if (listeners() != Listeners::None) {
        auto keys = eng::KeyboardListener::create();
        keys->onKeyPressed = [this](int code, eng::Event* e) { onKeyPressed(code, e); };
        keys->onKeyReleased = [this](int code, eng::Event* e) { onKeyReleased(code, e); };
        dispatcher.addListenerWithSceneGraphPriority(keys, this);
    }
    if (shift() == Shift::ByMargin) setPositionX(getPositionX() + static_cast<float>(CustomVar::jarakX));
    freeze = 0;
    closeCode = 0;
    leaving_ = false;
    return true;
}

bool ScreenFrame::onTouchBegan(eng::Touch*, eng::Event*) { return freeze == 0; }
void ScreenFrame::onTouchMoved(eng::Touch*, eng::Event*) {}
void ScreenFrame::onTouchEnded(eng::Touch*, eng::Event*) {}

void ScreenFrame::onKeyPressed(int keyCode, eng::Event*) {
    if (keyCode == eng::kKeyBack) onBackKey();
}

void ScreenFrame::onKeyReleased(int, eng::Event*) {}

// Takes off the shift init gives the layer: with jarakX at 30, 70 yields 40 in the layer, which
// the shift puts back at 70.
float ScreenFrame::leftEdgeX(int fromEdge) { return static_cast<float>(fromEdge - CustomVar::jarakX); }

bool ScreenFrame::beginLeave(int code) {
    if (leaving_) return false;
    leaving_ = true;
    closeCode = code;
    return true;
}

// Effects started before this call are cut, so closing sounds have to follow it.
void ScreenFrame::stopForClosing() {
    stopAllActions();
    TarvoAudio::stopAllEffects();
}

void ScreenFrame::replaceWithFade(const eng::Ptr<eng::Scene>& next, float seconds) {
    eng::Director::instance().replaceScene(next, seconds);
}

void ScreenFrame::armIdleTimer(const std::function<void()>& call) {
    stopActionByTag(kIdleTimerTag);
    runAction(eng::act::after(kIdleSeconds, call), kIdleTimerTag);
}

// Removes the layer's own shift: with jarakX at 30, a touch at x 130 is 100 in the layer, the
// space the children's boxes use.
eng::Vec2 ScreenFrame::touchInLayer(const eng::Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}
