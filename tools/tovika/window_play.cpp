/*
 * Plays the game in real time in an SDL window. playInWindow checks the folders, opens a display,
 * starts the game with a hook that makes the window and renderer, fits the window to the game's
 * zoom, then hands over to PlayLoop until the window is closed or the game ends. The loop turns
 * SDL events into calls on the driver and steps it a frame at a time; a callback after each frame
 * swaps the buffers. SDL pulls the sound through mixAudio on a thread of its own.
 */
#include "window_play.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame_overlay.h"
#include "game_start.h"
#include "local_servers.h"
#include "platform/app/application.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "platform/system/url_opener.h"

namespace tovika {
namespace {

int refuse(const std::string& message) {
    std::fprintf(stderr, "tovika play: %s\n", message.c_str());
    return 2;
}

void mixAudio(void* /*user*/, Uint8* stream, int bytes) {
    // A sample frame is 4 bytes, two channels of 16 bits: a 4096-byte buffer asks for 1024 frames.
    // The divisor and the rate must stay in step with the format set in openAudio.
    eng::AudioEngine::mixInto(reinterpret_cast<int16_t*>(stream), bytes / 4, 44100);
}

// The SDL window, its GL context and audio device, closed in reverse order.
class Window {
public:
    ~Window() {
        // The audio device goes first, so no callback runs during the rest, and the context goes
        // before its window. The checks allow for an open that failed halfway or never ran;
        // SDL_Quit runs regardless, to undo openVideo.
        if (audio_) SDL_CloseAudioDevice(audio_);
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    eng::Status open(eng::Size frame, const eng::ContextAttributes& attributes) {
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("TovikaSayur", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(frame.width), static_cast<int>(frame.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return sdlRefusal("cannot open a window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return sdlRefusal("cannot make an OpenGL ES 2 context");
        SDL_GL_SetSwapInterval(1);
        return eng::Status::done();
    }

    // Sound is optional: each failure here logs a warning and play goes on silent.
    void openAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            eng::logWarning("tovika", std::string("no audio output: ") + SDL_GetError());
            return;
        }
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = mixAudio;
        // With 0 for the allowed changes SDL converts to the device's own format itself, so
        // mixAudio is asked for just what `want` says.
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!audio_) {
            eng::logWarning("tovika", std::string("no audio output: ") + SDL_GetError());
            return;
        }
        SDL_PauseAudioDevice(audio_, 0);
    }

    SDL_Window* handle() const { return window_; }

private:
    static eng::Status sdlRefusal(const char* what) {
        return eng::Status::refused(std::string(what) + ": " + SDL_GetError());
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
};

// SDL falls back to an invisible offscreen driver when there is no display;
// play wants a real one (X11 or Wayland) unless SDL_VIDEODRIVER names another.
eng::Status openVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset. A driver named here is left to SDL to load; without one,
    // events are set up alone and the video drivers are then tried by name.
    if (chosen && *chosen) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return eng::Status::done();
        return eng::Status::refused(SDL_GetError());
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return eng::Status::refused(SDL_GetError());
    std::string tried;
    for (const char* driver : {"x11", "wayland"}) {
        if (SDL_VideoInit(driver) == 0) return eng::Status::done();
        // SDL_GetError holds just the latest message, so each driver's is saved as it fails.
        tried += std::string(tried.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    SDL_Quit();
    return eng::Status::refused(tried);
}

// Window pixels (top left origin) to the engine's window points.
eng::Vec2 toPoint(int x, int y, float zoom) {
    const eng::GLView* view = eng::Director::instance().getOpenGLView();
    // At zoom 0.5 a click at (180, 320) in the window is frame pixel (360, 640). Without a view
    // that pixel is returned as it is.
    const eng::Vec2 framePixel{static_cast<float>(x) / zoom, static_cast<float>(y) / zoom};
    return view ? view->convertPixelToPoint(framePixel) : framePixel;
}

class PlayLoop {
public:
    PlayLoop(driver::HeadlessDriver& game, float zoom, FrameOverlay& overlay)
        : game_(game), zoom_(zoom), overlay_(overlay) {}

    void run() {
        using Clock = std::chrono::steady_clock;
        const double interval = eng::Director::instance().getAnimationInterval();
        auto next = Clock::now();
        while (!quit_ && !game_.hasEnded()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            const auto now = Clock::now();
            if (now < next) {
                SDL_Delay(1);
                continue;
            }
            game_.step();
            // The deadline moves on from the last deadline, not from the clock, so small delays do
            // not add up: at 60 frames a second a step that starts 5 ms late leaves the next one
            // due on the old beat. A lag over 250 ms, about 15 such frames, resets it.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
            // After a stall (a dragged window, a slow frame) do not race to catch up.
            if (Clock::now() - next > std::chrono::milliseconds(250)) next = Clock::now();
        }
    }

private:
    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pressed_ = true;
                    game_.press(toPoint(e.button.x, e.button.y, zoom_));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so the game sees moves between
                // a press and its release, as from a finger.
                if (pressed_) game_.move(toPoint(e.motion.x, e.motion.y, zoom_));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    game_.release(toPoint(e.button.x, e.button.y, zoom_));
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)) {
                    game_.key(eng::kKeyBack);
                }
                if (!e.key.repeat && e.key.keysym.sym == SDLK_F3) overlay_.toggle();
                break;
            case SDL_WINDOWEVENT:
                // background_ pairs the two calls: one restore may send both RESTORED and SHOWN,
                // and the first showing of the window sends SHOWN with no background before it.
                // Without the flag, foreground() would be called too often.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
                    background_ = true;
                    game_.background();
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           background_) {
                    background_ = false;
                    game_.foreground();
                }
                break;
            default: break;
        }
    }

    driver::HeadlessDriver& game_;
    float zoom_;
    FrameOverlay& overlay_;
    bool quit_ = false;
    bool pressed_ = false;
    bool background_ = false;
};

}  // namespace

int playInWindow(const RunnerOptions& options) {
    if (eng::Status assets = checkAssetFolder(options.assetDir); !assets.ok()) return refuse(assets.message());
    const eng::StatusOr<std::string> dataFolder = prepareDataFolder(options);
    if (!dataFolder.ok()) return refuse(dataFolder.status().message());
    if (eng::Status video = openVideo(); !video.ok()) {
        return refuse("no display to open a window on (" + video.message() +
                      "); to run without one, use 'tovika run --script FILE'");
    }
    // In a window the game's links open in the browser; headless runs only record them.
    eng::setBrowserLaunch(eng::BrowserLaunch::On);
    // Declaration order matters: locals are destroyed in reverse, so the game and the renderer go
    // before the window, while the GL context still exists.
    Window window;
    eng::Renderer renderer;
    driver::HeadlessDriver game;
    const auto servers = LocalServers::startFor(options);
    driver::LaunchOptions launch = launchOptionsFor(options, dataFolder.value());
    // The window must open before renderer.init, since opening it makes the GL context current.
    // The captures are references to locals that outlive start().
    launch.beforeLaunch = [&] {
        if (eng::Status opened = window.open(options.frame, eng::Application::contextAttributes()); !opened.ok()) {
            return opened;
        }
        if (eng::Status ready = renderer.init(); !ready.ok()) return ready;
        renderer.attach(eng::Director::instance());
        return eng::Status::done();
    };
    if (eng::Status started = game.start(launch); !started.ok()) {
        std::fprintf(stderr, "tovika play: the game did not start: %s\n", started.message().c_str());
        renderer.detach(eng::Director::instance());
        return 1;
    }
    // The launch names the view and sets the frame zoom; the window shows both.
    const eng::GLView* view = eng::Director::instance().getOpenGLView();
    if (view && !view->getWindowName().empty()) SDL_SetWindowTitle(window.handle(), view->getWindowName().c_str());
    float zoom = view ? view->getFrameZoomFactor() : 1.0f;
    // Written as a negation so that NaN also falls back to 1. The lower bound is excluded, the
    // upper included.
    if (!(zoom > 0.05f && zoom <= 4.0f)) zoom = 1.0f;
    SDL_SetWindowSize(window.handle(), static_cast<int>(std::lround(options.frame.width * zoom)),
                      static_cast<int>(std::lround(options.frame.height * zoom)));
    // The drawable may be denser than the window's own pixels (high-density screens).
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window.handle(), &drawableWidth, &drawableHeight);
    // With a frame 720 wide at zoom 0.5 the window is 360 wide; a screen of double density gives a
    // drawable of 720, so the scale is 1, not 0.5. It is read after the resize because the
    // drawable follows the window's size.
    renderer.setOutputScale(drawableWidth > 0 ? static_cast<float>(drawableWidth) / options.frame.width : zoom);
    SDL_ShowWindow(window.handle());
    window.openAudio();
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window.handle(), &shownWidth, &shownHeight);
    std::printf("tovika play: %dx%d window (frame %.0fx%.0f at zoom %.2f); close it to quit\n", shownWidth,
                shownHeight, static_cast<double>(options.frame.width), static_cast<double>(options.frame.height),
                static_cast<double>(zoom));
    std::fflush(stdout);

    game.setScreenListener([](const std::string& screen) { reportScreen("play", screen); });
    // The swap waits for the display, so it lies outside the frame's measured time.
    driver::FrameStats frames;
    FrameOverlay overlay(frames, renderer);
    game.measureFrames(&frames);
    game.setAfterFrame([&] {
        SDL_GL_SwapWindow(window.handle());
        overlay.afterFrame();
    });
    PlayLoop(game, zoom, overlay).run();
    // The figures and the overlay are declared after the game and so destroyed before it; both
    // hooks are cleared here so that shutdown cannot reach them.
    game.measureFrames(nullptr);
    game.setAfterFrame(nullptr);
    std::printf("tovika play: %s\n", driver::describe(frames.whole()).c_str());
    renderer.detach(eng::Director::instance());
    game.shutdown();
    return 0;
}

}  // namespace tovika
