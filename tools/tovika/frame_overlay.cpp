/*
 * Shows frame figures in a label over the game. Whether the label exists is the on/off state:
 * toggle() makes or drops it, and afterFrame() counts frames only while it is there.
 */
#include "frame_overlay.h"

#include <cstdio>

#include "platform/label/label.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

namespace tovika {
namespace {
constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr float kFontSize = 16.0f;
// Counted in frames, not time: a second at 60 frames a second, two at 30.
constexpr int kRefreshFrames = 60;
constexpr float kMargin = 8.0f;
}  // namespace

FrameOverlay::~FrameOverlay() {
    if (label_) renderer_.setOverlay(nullptr);
}

void FrameOverlay::toggle() {
    if (label_) {
        // The renderer is given null before the label is released, so it is not left with a stale
        // pointer.
        renderer_.setOverlay(nullptr);
        label_ = nullptr;
        return;
    }
    label_ = eng::Label::createWithTTF("", kFont, kFontSize);
    // Anchored at its top left corner, the text grows downwards when lines are added.
    label_->setAnchorPoint({0, 1});
    label_->setTextColor({255, 255, 0, 255});
    label_->enableOutline({0, 0, 0, 255}, 2);
    const eng::Director& director = eng::Director::instance();
    const eng::Vec2 origin = director.getVisibleOrigin();
    label_->setPosition(origin.x + kMargin, origin.y + director.getVisibleSize().height - kMargin);
    frames_.take();  // the first line covers the second from now
    refresh();
    renderer_.setOverlay(label_.get());
    std::printf("tovika play: frames shown: %s\n", driver::describe(frames_.whole()).c_str());
    std::fflush(stdout);
}

void FrameOverlay::afterFrame() {
    if (!label_ || ++framesSinceRefresh_ < kRefreshFrames) return;
    refresh();
}

void FrameOverlay::refresh() {
    // Restarting the count here also covers the refresh made by toggle().
    framesSinceRefresh_ = 0;
    label_->setString("last second: " + driver::describe(frames_.take()) + "\nsince the start: " +
                      driver::describe(frames_.whole()));
}

}  // namespace tovika
