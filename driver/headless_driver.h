#pragma once
// Starts the library as the host would and drives it on simulated time:
// load hook, context attributes, launch with a frame size, then frames,
// touches, keys and application events. Shared by the run command and tests.

#include <functional>
#include <optional>
#include <string>

#include "driver/frame_stats.h"
#include "platform/base/geometry.h"
#include "platform/base/status.h"

namespace eng {
class Scene;
class Node;
}  // namespace eng

namespace driver {

struct LaunchOptions {
    eng::Size framePixels{1366, 768};
    std::string assetRoot;      // empty: keep the current one
    std::string writablePath;   // empty: keep the current one
    std::optional<uint32_t> seed;
    // Whether the runner made the OpenGL view before launch, as some hosts do.
    enum class View { MadeByGame, MadeByRunner } view = View::MadeByGame;
    // Whether start runs the library's load hook itself, or the host (the
    // Java VM loading the library) already has.
    enum class LibraryLoad { ByDriver, AlreadyLoaded } libraryLoad = LibraryLoad::ByDriver;
    // Called once the context attributes have been asked, before the launch:
    // a runner makes its GL surface here. A refusal stops the start.
    std::function<eng::Status()> beforeLaunch = nullptr;
};

// The placeholder asset tree the build writes.
inline const char* builtAssetRoot() { return TOVIKA_BUILT_ASSETS; }

// Frame sizes from 1 to 16384 pixels a side; anything else is refused.
eng::Status checkFrameSize(eng::Size framePixels);

class HeadlessDriver {
public:
    HeadlessDriver() = default;
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;
    ~HeadlessDriver();

    // Loads the library and launches it.
    eng::Status start(const LaunchOptions& options);
    // The library's load hook again, as a second load in one process would.
    void reload();

    // Frames: false when the loop is stopped or the engine has ended.
    bool step();
    // Each frame that runs from now on is measured into `stats` (null: none).
    void measureFrames(FrameStats* stats) { frameStats_ = stats; }
    // Called after each frame that ran, outside its measured time: a window
    // swaps its buffers here, a headless run lets the drawing finish.
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    int stepFrames(int frames);
    void runSeconds(double seconds);
    // Steps until the predicate holds; false if it never did within the cap.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 60);

    // Input in window points (origin bottom left), delivered at the next frame.
    void press(eng::Vec2 point);
    void move(eng::Vec2 point);
    void release(eng::Vec2 point);
    void cancel(eng::Vec2 point);
    // Press and release in consecutive frames.
    void tap(eng::Vec2 point);
    void key(int keyCode);

    void background();
    void foreground();

    eng::Scene* runningScene() const;
    eng::Node* screenLayer() const;
    std::string screenClassName() const;
    bool hasEnded() const;
    // Called after a frame whose running screen is of another class than the
    // last frame's (the first frame's too), with that class name; null: none.
    void setScreenListener(std::function<void(const std::string& screen)> listener);

    // Waits for the transfers under way, then everything back as a new
    // process would see it (eng::ProcessState::restart), started or not.
    void shutdown();

private:
    void reportScreen();

    bool started_ = false;
    FrameStats* frameStats_ = nullptr;
    std::function<void()> afterFrame_;
    std::function<void(const std::string&)> screenListener_;
    std::string reportedScreen_;
};

}  // namespace driver
