/*
 * Turns the frame size and the requested design size into one scale and a resulting design size,
 * from which the viewport and the pixel-to-point conversion are worked out. Both setters store
 * their input and rerun applyPolicy(), so they may come in either order. The request is kept apart
 * from the result, so a resize starts again from the figures asked for.
 */
#include "platform/view/gl_view.h"

#include <algorithm>

#include "platform/base/process_state.h"

namespace eng {

Ptr<GLView> GLView::create(const std::string& windowName) {
    return create(windowName, ProcessState::launchValues().framePixels);
}

Ptr<GLView> GLView::create(const std::string& windowName, Size framePixels) {
    return Ptr<GLView>(new GLView(windowName, framePixels));
}

void GLView::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesign_ = {width, height};
    policy_ = policy;
    applyPolicy();
}

void GLView::applyPolicy() {
    if (requestedDesign_.width <= 0 || requestedDesign_.height <= 0 || frameSize_.height <= 0) return;
    if (policy_ == ResolutionPolicy::FixedHeight) {
        const float scale = frameSize_.height / requestedDesign_.height;
        // A 1920x1080 frame with a 1024x768 request gives scale 1.40625 and a design width of
        // about 1365.
        designSize_ = {frameSize_.width / scale, requestedDesign_.height};
        scaleX_ = scaleY_ = scale;
    } else {
        // The smaller ratio fits both sides: with the same figures the viewport is 1440x1080, with
        // 240 pixels left on either side.
        const float scale = std::min(frameSize_.width / requestedDesign_.width, frameSize_.height / requestedDesign_.height);
        designSize_ = requestedDesign_;
        scaleX_ = scaleY_ = scale;
    }
}

Rect GLView::getViewport() const {
    const float w = designSize_.width * scaleX_;
    const float h = designSize_.height * scaleY_;
    return {(frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h};
}

Vec2 GLView::convertPixelToPoint(Vec2 pixel) const {
    const Rect vp = getViewport();
    const float yFromBottom = frameSize_.height - pixel.y;
    return {(pixel.x - vp.minX()) / scaleX_, (yFromBottom - vp.minY()) / scaleY_};
}

}  // namespace eng
