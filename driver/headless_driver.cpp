/*
 * Plays the host's part for the game library: start goes through the launch in a fixed order, and
 * step then runs the director's main loop one frame at a time. Input methods queue events, so they
 * take effect once a step follows; tap does its own stepping. Around each step the driver measures
 * the frame, calls the after-frame hook and reports a changed screen. shutdown resets the process
 * state, and the destructor calls it after a successful start.
 */
#include "driver/headless_driver.h"

#include <chrono>

#include "platform/app/application.h"
#include "platform/app/load_hook.h"
#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"
#include "platform/base/random.h"
#include "platform/files/file_utils.h"
#include "platform/input/event_dispatcher.h"
#include "platform/net/net_activity.h"
#include "platform/scene/director.h"

namespace driver {
namespace {
constexpr float kMaxFramePixels = 16384.0f;
constexpr int kPointer = 0;
constexpr std::chrono::milliseconds kShutdownNetworkWait{5000};
}  // namespace

eng::Status checkFrameSize(eng::Size frame) {
    const std::string size = "frame size " + std::to_string(static_cast<long long>(frame.width)) + "x" +
                             std::to_string(static_cast<long long>(frame.height)) + " refused: ";
    // The message shows the sides without their fraction, so 0.5 x 768 is refused as 0x768.
    if (!(frame.width >= 1.0f && frame.height >= 1.0f)) {
        return eng::Status::refused(size + "both sides must be at least 1 pixel");
    }
    // The limit itself is allowed: a side of 16384 passes.
    if (frame.width > kMaxFramePixels || frame.height > kMaxFramePixels) {
        return eng::Status::refused(size + "at most 16384 pixels a side");
    }
    return eng::Status::done();
}

HeadlessDriver::~HeadlessDriver() {
    // A refused start leaves the flag false, so nothing is reset here; shutdown can still be
    // called directly.
    if (started_) shutdown();
}

eng::Status HeadlessDriver::start(const LaunchOptions& options) {
    // Checked first, so a refused size changes no global state.
    if (eng::Status frame = checkFrameSize(options.framePixels); !frame.ok()) return frame;
    if (!options.assetRoot.empty()) eng::FileUtils::setAssetRoot(options.assetRoot);
    if (!options.writablePath.empty()) eng::FileUtils::setWritablePath(options.writablePath);
    // What the game reads of its launch: the frame it draws into and the seed of its draws.
    eng::LaunchValues launch = eng::ProcessState::launchValues();
    // Starting from the current values keeps the ones the options do not mention.
    launch.framePixels = options.framePixels;
    if (options.seed) launch.seed = *options.seed;
    eng::ProcessState::setLaunchValues(launch);
    // Without a seed in the options, neither the launch seed nor the generator is touched.
    if (options.seed) eng::Random::seed(launch.seed);

    // Comes after the paths, launch values and seed, so that code run by the hook already finds
    // them set. The application object is asked for only afterwards, since loading is what makes
    // it.
    if (options.libraryLoad == LaunchOptions::LibraryLoad::ByDriver) onLibraryLoaded(nullptr);
    eng::Application* app = eng::Application::current();
    if (!app) return eng::Status::refused("the library made no application object");
    app->initContextAttributes();
    if (options.beforeLaunch) {
        if (eng::Status ready = options.beforeLaunch(); !ready.ok()) return ready;
    }
    if (options.view == LaunchOptions::View::MadeByRunner) {
        // The view must be in place before applicationDidLaunch, which can then find it.
        eng::Director::instance().setOpenGLView(eng::GLView::create("runner", options.framePixels));
    }
    if (!app->applicationDidLaunch()) return eng::Status::refused("the application's launch failed");
    // Set only once the launch has succeeded; earlier returns leave it false.
    started_ = true;
    return eng::Status::done();
}

void HeadlessDriver::reload() { onLibraryLoaded(nullptr); }

bool HeadlessDriver::step() {
    using Clock = std::chrono::steady_clock;
    // The clock is read only when frames are being measured.
    const Clock::time_point begun = frameStats_ ? Clock::now() : Clock::time_point{};
    const bool ran = eng::Director::instance().mainLoop();
    if (ran && frameStats_) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        // The name is handed over as a function, so it is looked up just for frames that may be a
        // longest one.
        frameStats_->add(ms, eng::EngineTime::now(), [this] { return screenClassName(); });
    }
    // After the measurement, so time spent in the hook does not count as frame time.
    if (ran && afterFrame_) afterFrame_();
    if (screenListener_) reportScreen();
    return ran;
}

void HeadlessDriver::setScreenListener(std::function<void(const std::string& screen)> listener) {
    screenListener_ = std::move(listener);
    // Forgetting the last name lets a new listener hear of the current screen at the next step,
    // even if the old one was told already.
    reportedScreen_.clear();
}

void HeadlessDriver::reportScreen() {
    std::string screen = screenClassName();
    if (screen == reportedScreen_) return;
    // Stored before the call, so a listener that steps the driver itself is not told of the same
    // screen again.
    reportedScreen_ = std::move(screen);
    screenListener_(reportedScreen_);
}

int HeadlessDriver::stepFrames(int frames) {
    int ran = 0;
    // A step that ran no frame is not counted, but the loop still makes all its attempts.
    for (int i = 0; i < frames; ++i) ran += step() ? 1 : 0;
    return ran;
}

void HeadlessDriver::runSeconds(double seconds) {
    const double interval = eng::Director::instance().getAnimationInterval();
    // The added half rounds to the nearest frame: 0.51 s at 60 frames a second is 30.6, so 31
    // frames.
    stepFrames(static_cast<int>(seconds / interval + 0.5));
}

bool HeadlessDriver::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Asked before each step, so a condition that already holds costs no frame; the last
        // return covers the final step.
        if (done()) return true;
        step();
    }
    return done();
}

void HeadlessDriver::press(eng::Vec2 p) {
    eng::EventDispatcher::instance().queueTouch(eng::EventDispatcher::TouchPhase::Began, kPointer, p);
}
void HeadlessDriver::move(eng::Vec2 p) {
    eng::EventDispatcher::instance().queueTouch(eng::EventDispatcher::TouchPhase::Moved, kPointer, p);
}
void HeadlessDriver::release(eng::Vec2 p) {
    eng::EventDispatcher::instance().queueTouch(eng::EventDispatcher::TouchPhase::Ended, kPointer, p);
}
void HeadlessDriver::cancel(eng::Vec2 p) {
    eng::EventDispatcher::instance().queueTouch(eng::EventDispatcher::TouchPhase::Cancelled, kPointer, p);
}

void HeadlessDriver::tap(eng::Vec2 p) {
    press(p);
    // A frame between the two events lets the game handle the press before the release arrives.
    step();
    release(p);
    step();
}

void HeadlessDriver::key(int keyCode) {
    auto& d = eng::EventDispatcher::instance();
    // Both phases are queued together without a step, so the caller has to run the next frame.
    d.queueKey(eng::EventDispatcher::KeyPhase::Pressed, keyCode);
    d.queueKey(eng::EventDispatcher::KeyPhase::Released, keyCode);
}

void HeadlessDriver::background() {
    if (auto* app = eng::Application::current()) app->applicationDidEnterBackground();
}

void HeadlessDriver::foreground() {
    if (auto* app = eng::Application::current()) app->applicationWillEnterForeground();
}

eng::Scene* HeadlessDriver::runningScene() const { return eng::Director::instance().getRunningScene(); }

eng::Node* HeadlessDriver::screenLayer() const {
    eng::Scene* scene = runningScene();
    // The layer is found by its tag among the scene's children; without a running scene the result
    // is null.
    return scene ? scene->getChildByTag(eng::Director::kScreenLayerTag) : nullptr;
}

std::string HeadlessDriver::screenClassName() const { return eng::Director::screenClassName(runningScene()); }

bool HeadlessDriver::hasEnded() const { return eng::Director::instance().hasEnded(); }

void HeadlessDriver::shutdown() {
    // Requests still under way (the start pings) finish first, so that no
    // transfer outlives the run that made it.
    eng::waitUntilNetworkIdle(kShutdownNetworkWait);
    eng::ProcessState::restart();
    // Keeps the destructor from shutting down a second time.
    started_ = false;
}

}  // namespace driver
