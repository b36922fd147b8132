#pragma once
// Runs the frame loop: clock, input, actions and callbacks, scene changes,
// drawing. Scene changes follow one rule: the incoming scene enters at once
// and runs from the next frame, the outgoing one is paused at once and
// released when the fade ends; no input reaches either meanwhile.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/scene/scene.h"
#include "platform/view/gl_view.h"

namespace eng {

class Director {
public:
    static Director& instance();

    // --- view ---
    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(const Ptr<GLView>& view) { view_ = view; }
    Size getWinSize() const { return view_ ? view_->getWinSize() : Size{}; }
    Size getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size{}; }
    Vec2 getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2{}; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) {
        if (view_) view_->setDisplayStats(on);
    }

    // --- scenes ---
    void runWithScene(const Ptr<Scene>& scene);
    void replaceScene(const Ptr<Scene>& scene);
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene of a pending change (it already runs, during the fade).
    Scene* getIncomingScene() const { return change_ ? change_->incoming.get() : nullptr; }
    bool isChangingScene() const { return change_.has_value(); }
    // 0 → 1 over a running fade; nullopt without one.
    std::optional<float> fadeProgress() const;
    float fadeDuration() const { return change_ ? change_->duration : 0.0f; }

    // --- loop ---
    // Safe from any thread; both idempotent. A stop during a frame takes effect after it.
    void stopAnimation() { animating_.store(false); }
    void startAnimation() { animating_.store(true); }
    bool isAnimating() const { return animating_.load(); }
    // Deferred to the end of the current frame; no frame runs afterwards.
    void end();
    bool hasEnded() const { return ended_; }
    uint64_t endedFrame() const { return endedFrame_; }

    // Runs one frame; false when the loop is stopped or the engine has ended.
    bool mainLoop();
    bool isInFrame() const { return inFrame_; }

    // Draws the frame (the renderer sets it).
    void setFrameDrawer(std::function<void()> drawer) { drawer_ = std::move(drawer); }
    // Hands the input queued since the last frame to the running scene at the
    // start of each frame, blocked while a scene change runs (the event
    // dispatcher sets it when it loads).
    enum class InputDelivery { Normal, Blocked };
    void setInputDelivery(std::function<void(Node* root, InputDelivery)> deliver) { deliverInput_ = std::move(deliver); }

    struct TransitionRecord {
        uint64_t frame;
        float duration;
        std::string incomingLayerClass;
    };
    const std::vector<TransitionRecord>& transitionLog() const { return transitions_; }

    // A screen's layer is its scene's child with this tag.
    static constexpr int kScreenLayerTag = 1;
    // The class name of a scene's screen layer.
    static std::string screenClassName(const Scene* scene);

    // No scene, no view, the loop at its start (run by ProcessState::restart).
    void reset();

private:
    struct Change {
        Ptr<Scene> incoming;
        float duration = 0.0f;
        double elapsed = 0.0;
        uint64_t startFrame = 0;
    };

    void beginChange(Scene* scene, float duration);
    void finishChange();
    void recordTransition(const Scene* scene, float duration);
    static void release(Scene* scene);

    Ptr<GLView> view_;
    double interval_ = 1.0 / 60.0;
    Ptr<Scene> running_;
    std::optional<Change> change_;
    std::atomic<bool> animating_{true};
    bool endRequested_ = false;
    bool ended_ = false;
    bool inFrame_ = false;
    uint64_t endedFrame_ = 0;
    std::function<void()> drawer_;
    std::function<void(Node* root, InputDelivery)> deliverInput_;
    std::vector<TransitionRecord> transitions_;
};

}  // namespace eng
