#pragma once
// The OpenGL view's values: frame size in pixels, design resolution and its
// policy, frame zoom, statistics flag, content scale factor. Drawing belongs
// to the renderer, which reads these.

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace eng {

enum class ResolutionPolicy {
    // The window is the design height tall; its width follows the frame's aspect.
    FixedHeight,
    // Exactly the design size, letterboxed inside the frame.
    ShowAll,
};

class GLView : public Ref {
public:
    [[nodiscard]] static Ptr<GLView> create(const std::string& windowName, Size framePixels);
    // A view of the frame the process was launched with (the runner's window or surface).
    [[nodiscard]] static Ptr<GLView> create(const std::string& windowName);

    const std::string& getWindowName() const { return windowName_; }
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // The window size in points after the policy.
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The frame rectangle the design area is drawn into, in pixels.
    Rect getViewport() const;

    // Frame pixels (origin at the top left, as windows report them) to window points.
    Vec2 convertPixelToPoint(Vec2 pixel) const;

    void setFrameZoomFactor(float zoom) { frameZoom_ = zoom; }
    float getFrameZoomFactor() const { return frameZoom_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }

private:
    GLView(const std::string& windowName, Size framePixels) : windowName_(windowName), frameSize_(framePixels) {}
    void applyPolicy();

    std::string windowName_;
    Size frameSize_;
    Size requestedDesign_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float frameZoom_ = 1.0f;
    bool displayStats_ = false;
    float contentScale_ = 1.0f;
};

}  // namespace eng
