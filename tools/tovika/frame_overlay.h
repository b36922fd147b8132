#pragma once
// play's frame figures in the window (F3 turns them on and off): the last
// second's and the whole session's, drawn over the game by the renderer.

#include "driver/frame_stats.h"
#include "platform/label/label.h"

namespace eng {
class Renderer;
}  // namespace eng

namespace tovika {

class FrameOverlay {
public:
    FrameOverlay(driver::FrameStats& frames, eng::Renderer& renderer) : frames_(frames), renderer_(renderer) {}
    ~FrameOverlay();
    FrameOverlay(const FrameOverlay&) = delete;
    FrameOverlay& operator=(const FrameOverlay&) = delete;

    void toggle();
    // After each frame: the text is renewed once a second.
    void afterFrame();

private:
    void refresh();

    driver::FrameStats& frames_;
    eng::Renderer& renderer_;
    eng::Ptr<eng::Label> label_;
    int framesSinceRefresh_ = 0;
};

}  // namespace tovika
