#pragma once
// An OpenGL ES 2 context without a window: Mesa's surfaceless EGL platform
// with a pbuffer of the frame size, its configuration chosen by the
// application's context attributes.

#include <memory>
#include <optional>
#include <string>

#include "platform/app/application.h"
#include "platform/base/geometry.h"
#include "platform/base/status.h"

namespace eng {

class HeadlessGLContext {
public:
    // Made current on the calling thread. Refused when EGL, the configuration
    // or the surface cannot be had.
    [[nodiscard]] static StatusOr<std::unique_ptr<HeadlessGLContext>> create(Size framePixels, const ContextAttributes& attributes);
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    bool makeCurrent();
    Size framePixels() const { return frame_; }
    // What the chosen configuration really has.
    ContextAttributes chosenAttributes() const { return chosen_; }

private:
    HeadlessGLContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    Size frame_;
    ContextAttributes chosen_;
};

}  // namespace eng
