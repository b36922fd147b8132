#pragma once
// The game started headless on a GL context of its own, with the renderer
// ready but not attached, and driven past the intro to the main menu.

#include <memory>
#include <string>

#include "driver/headless_driver.h"
#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"

struct HeadlessGame {
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    driver::HeadlessDriver driver;
    std::string error;

    HeadlessGame(eng::Size frame, const std::string& writablePath) {
        eng::setLogEcho(eng::LogEcho::Silent);
        driver::LaunchOptions launch;
        launch.framePixels = frame;
        launch.assetRoot = driver::builtAssetRoot();
        launch.writablePath = writablePath;
        launch.beforeLaunch = [this, frame] {
            auto made = eng::HeadlessGLContext::create(frame, eng::Application::contextAttributes());
            if (!made.ok()) return made.status();
            context = std::move(made.value());
            return renderer.init();
        };
        if (eng::Status started = driver.start(launch); !started.ok()) {
            error = started.message();
            return;
        }
        // The intro leads to the main menu; drawing is left off on the way there.
        driver.runUntil([this] { return driver.screenClassName() == "SceneMenu"; }, 60 * 60);
    }
    bool ok() const { return context && error.empty(); }
};
