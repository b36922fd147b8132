/*
 * Runs frames and holds the running scene and at most one pending change. A change pauses the
 * running scene and enters the incoming one at once; mainLoop adds up its time and swaps the
 * scenes when the duration is reached. Within a frame the order is clock, input, posted work,
 * scheduler tick, scene change, drawing. Scenes are let go through release(), which exits a
 * running scene before cleaning it up.
 */
#include "platform/scene/director.h"

#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/scene/layer.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/timing.h"

namespace eng {
namespace {
constexpr size_t kMaxTransitionLog = 1000;
}  // namespace

Director& Director::instance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static Director* d = new Director();
    return *d;
}

std::string Director::screenClassName(const Scene* scene) {
    if (!scene) return {};
    if (const auto* layer = dynamic_cast<const Layer*>(scene->getChildByTag(kScreenLayerTag))) return layer->className();
    return {};
}

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (!scene) {
        logWarning("director", "runWithScene: no scene, nothing runs");
        return;
    }
    if (running_ || change_) {
        replaceScene(scene);
        return;
    }
    // Set before onEnter(), so a scene that asks for a replacement while entering starts a change
    // rather than another first run.
    running_ = scene;
    recordTransition(scene, 0.0f);
    scene->onEnter();
}

void Director::replaceScene(const Ptr<Scene>& scene) { replaceScene(scene, 0.0f); }

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds) {
    if (!scene) {
        logWarning("director", "replaceScene: no scene, the current one stays");
        return;
    }
    if (!running_ && !change_) {
        runWithScene(scene);
        return;
    }
    beginChange(scene, fadeSeconds < 0.0f ? 0.0f : fadeSeconds);
}

void Director::beginChange(Scene* scene, float duration) {
    // Keeps the scene alive when the pending one is requested again and the reset below drops the
    // change's reference.
    const Ptr<Scene> keep(scene);
    if (change_) {
        // The newer request wins; the superseded scene never runs.
        Ptr<Scene> superseded = change_->incoming;
        change_.reset();
        if (superseded.get() != scene) release(superseded);
    }
    if (running_) running_->pauseSubtree();
    change_ = Change{keep, duration, 0.0, EngineTime::frame()};
    recordTransition(scene, duration);
    scene->onEnter();
}

void Director::recordTransition(const Scene* scene, float duration) {
    if (transitions_.size() >= kMaxTransitionLog) transitions_.erase(transitions_.begin());
    transitions_.push_back({EngineTime::frame(), duration, screenClassName(scene)});
}

void Director::release(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

void Director::finishChange() {
    // The members are settled before release(), so exit and cleanup code that asks the director
    // sees the new scene and no pending change.
    Ptr<Scene> outgoing = running_;
    running_ = change_->incoming;
    change_.reset();
    if (outgoing && outgoing.get() != running_.get()) release(outgoing);
}

std::optional<float> Director::fadeProgress() const {
    // A change without a duration has no progress, which also keeps the division below from
    // dividing by zero.
    if (!change_ || change_->duration <= 0.0f) return std::nullopt;
    return static_cast<float>(change_->elapsed / change_->duration);
}

void Director::end() {
    endRequested_ = true;
    if (!inFrame_ && !ended_) {
        ended_ = true;
        endedFrame_ = EngineTime::frame();
    }
}

bool Director::mainLoop() {
    if (ended_ || !animating_.load()) return false;
    inFrame_ = true;
    Scheduler& scheduler = Scheduler::instance();
    scheduler.beginFrame();
    EngineTime::advance(interval_);

    if (deliverInput_) deliverInput_(running_.get(), change_ ? InputDelivery::Blocked : InputDelivery::Normal);
    scheduler.runPosted();

    scheduler.tick(static_cast<float>(interval_));

    if (change_) {
        // The starting frame adds no time: at 60 frames a second, a 0.5 s fade begun in frame 10
        // first gains time in frame 11 and has its half second in frame 40.
        if (EngineTime::frame() > change_->startFrame) change_->elapsed += interval_;
        if (timing::reached(change_->elapsed, change_->duration)) finishChange();
    }
    // An end requested earlier in the frame takes effect before drawing, so that frame is not
    // drawn.
    if (endRequested_) {
        ended_ = true;
        endedFrame_ = EngineTime::frame();
    }
    if (drawer_ && !ended_) drawer_();
    inFrame_ = false;
    if (ended_) {
        // During a change two scenes have entered, so the incoming one needs its own release.
        if (change_) {
            release(change_->incoming);
            change_.reset();
        }
        release(running_);
        running_.reset();
    }
    return true;
}

void Director::reset() {
    if (change_) release(change_->incoming);
    change_.reset();
    release(running_);
    running_.reset();
    view_.reset();
    interval_ = 1.0 / 60.0;
    animating_.store(true);
    endRequested_ = ended_ = inFrame_ = false;
    endedFrame_ = 0;
    // deliverInput_ is left in place, because the dispatcher sets it only when it loads.
    drawer_ = nullptr;
    transitions_.clear();
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("Director", [] {
    Director::instance().reset();
}, ProcessState::Stage::Scenes);
}  // namespace

}  // namespace eng
