#pragma once
// What every screen shares: the creation steps before its own content, the
// freeze flag, the close code with a single leave, the back key, the
// left-edge button position and the idle timer.

#include <cstdint>
#include <functional>

#include "ads/native_ad_board.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"

class ScreenFrame : public eng::Layer {
public:
    static constexpr int kScreenTag = 1;
    static constexpr int kIdleTimerTag = 7;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kIdleSeconds = 8.0f;

    // Builds the scene around a freshly made screen; null when its creation step fails.
    template <typename Screen>
    [[nodiscard]] static eng::Ptr<eng::Scene> makeScene() {
        eng::Ptr<eng::Scene> scene = eng::Scene::create();
        eng::Ptr<Screen> layer = eng::make<Screen>();
        if (!layer->init()) return nullptr;
        scene->addChild(layer, 0, kScreenTag);
        return scene;
    }

    // Creation, in this order: the layer itself, the screen's name to
    // analytics, beforeListeners(), the touch and key listeners, the shift by
    // jarakX, and the frame's state cleared. Screens call it first in their
    // own init().
    bool init() override;

    // The touch and key handlers.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    // A touch the system took away; unless a screen says otherwise, it ends where it was.
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }
    virtual void onKeyPressed(int keyCode, eng::Event* event);
    virtual void onKeyReleased(int keyCode, eng::Event* event);

    uint8_t freeze = 0;
    int closeCode = 0;

    // x of a left-edge button, so that it stands `fromEdge` points from the window's edge.
    static float leftEdgeX(int fromEdge = 70);

    // The screen's native-ad board (none until addNativeAdBoard).
    const NativeAdBoard& nativeAdBoard() const { return nativeAdBoard_; }

protected:
    // During creation, once the name is logged and before the listeners are
    // added: banner and interstitial requests and the like.
    virtual void beforeListeners() {}
    enum class Listeners { TouchAndKeys, KeysOnly, None };
    virtual Listeners listeners() const { return Listeners::TouchAndKeys; }
    enum class Shift { ByMargin, None };
    virtual Shift shift() const { return Shift::ByMargin; }
    // The back key (code 6) lands here.
    virtual void onBackKey() {}

    // A leave acts once: the first request wins and later ones are ignored,
    // so a button and the back key in one frame build one next screen.
    bool beginLeave(int code);
    bool isLeaving() const { return leaving_; }

    // The common part of afterClosing: the layer's actions and every effect stop.
    void stopForClosing();
    static void replaceWithFade(const eng::Ptr<eng::Scene>& next, float seconds = kFadeSeconds);

    // The idle timer: a delay then the call, one action with tag 7; arming
    // again replaces the pending one, so at most one is ever pending.
    void armIdleTimer(const std::function<void()>& call);

    // The touch location in the layer's own space.
    eng::Vec2 touchInLayer(const eng::Touch* touch) const;

    // Creation step 10: the screen's native-ad board. From then on every
    // touch-began tests the board first, before onTouchBegan and its freeze
    // test; the board never claims the touch.
    void addNativeAdBoard(NativeAdBoard::Row row) { nativeAdBoard_ = NativeAdBoard::add(this, row); }

private:
    bool leaving_ = false;
    NativeAdBoard nativeAdBoard_;
};
