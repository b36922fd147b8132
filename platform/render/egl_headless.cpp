/*
 * Opens a windowless OpenGL ES 2 context in stages: display, configuration, context, pbuffer, then
 * making it current. Each handle is stored in the object as soon as it exists, so an early return
 * lets the destructor release what was made so far. The display is shared by the whole process,
 * and the context and surface belong to one object.
 */
#include "platform/render/egl_headless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

// Has to be called straight after the EGL call that failed, because eglGetError reports the latest
// call and resets the code. A message too long for the buffer is cut off by snprintf.
std::string eglFailure(const char* what) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s failed (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    return buffer;
}

// The platform call is an extension, so its address is looked up at run time. If it is absent or
// yields no display, the default display is used instead.
EGLDisplay openSurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// One display for the process, never terminated: terminating unloads Mesa's
// driver, which would be loaded again by the next context and leaves what it
// allocated unreachable.
StatusOr<EGLDisplay> sharedDisplay() {
    static std::mutex mutex;
    static EGLDisplay display = EGL_NO_DISPLAY;
    // Held over both the check and the opening, so two threads cannot each initialise a display.
    std::lock_guard lock(mutex);
    if (display != EGL_NO_DISPLAY) return display;
    EGLDisplay opened = openSurfacelessDisplay();
    if (opened == EGL_NO_DISPLAY) return Status::refused("no EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(opened, &major, &minor)) return Status::refused(eglFailure("eglInitialize"));
    // Stored only once initialised, so a failed attempt is tried again by the next call.
    display = opened;
    return display;
}

}  // namespace

StatusOr<std::unique_ptr<HeadlessGLContext>> HeadlessGLContext::create(Size frame, const ContextAttributes& wanted) {
    auto fail = [](const std::string& message) { return Status::refused("headless OpenGL ES: " + message); };
    std::unique_ptr<HeadlessGLContext> self(new HeadlessGLContext());
    self->frame_ = frame;
    const StatusOr<EGLDisplay> shared = sharedDisplay();
    if (!shared.ok()) return shared.status().within("headless OpenGL ES");
    EGLDisplay display = shared.value();
    // Set before anything else can fail, as the destructor does nothing without a display.
    self->display_ = display;
    // The bound API is a per-thread setting and decides which kind of context eglCreateContext
    // makes.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglFailure("eglBindAPI"));

    // EGL treats these bit sizes as minimums, so asking for 5 bits of red may give 8. The pbuffer
    // bit is needed for the surface made below.
    const EGLint configAttributes[] = {EGL_RED_SIZE,     wanted.red,   EGL_GREEN_SIZE,   wanted.green,
                                       EGL_BLUE_SIZE,    wanted.blue,  EGL_ALPHA_SIZE,   wanted.alpha,
                                       EGL_DEPTH_SIZE,   wanted.depth, EGL_STENCIL_SIZE, wanted.stencil,
                                       EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count is checked too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        return fail("no configuration with the requested colour, depth and stencil bits");
    }
    auto attribute = [&](EGLint name) {
        EGLint value = 0;
        eglGetConfigAttrib(display, config, name, &value);
        return static_cast<int>(value);
    };
    // Read back from the configuration, since it may have more bits than were asked for.
    self->chosen_ = {attribute(EGL_RED_SIZE),   attribute(EGL_GREEN_SIZE), attribute(EGL_BLUE_SIZE),
                     attribute(EGL_ALPHA_SIZE), attribute(EGL_DEPTH_SIZE), attribute(EGL_STENCIL_SIZE)};

    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // No context is shared with, so textures made in one headless context are unknown to the
    // others.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail(eglFailure("eglCreateContext"));
    self->context_ = context;

    const EGLint surfaceAttributes[] = {EGL_WIDTH, static_cast<EGLint>(frame.width), EGL_HEIGHT,
                                        static_cast<EGLint>(frame.height), EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return fail(eglFailure("eglCreatePbufferSurface"));
    self->surface_ = surface;
    if (!self->makeCurrent()) return fail(eglFailure("eglMakeCurrent"));
    return self;
}

// One surface serves for both drawing and reading back. A context is current on one thread at a
// time, so this acts for the calling thread alone.
bool HeadlessGLContext::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, static_cast<EGLContext>(context_)) == EGL_TRUE;
}

HeadlessGLContext::~HeadlessGLContext() {
    if (!display_) return;
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first. The display stays open for other contexts.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, static_cast<EGLSurface>(surface_));
    if (context_) eglDestroyContext(display_, static_cast<EGLContext>(context_));
}

}  // namespace eng
