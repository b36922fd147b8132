/*
 * Base class of the engine tests: the process state is restarted before and after each test, and
 * the loop turns only when a test calls frames(), so results can be stated as frame counts.
 */
#pragma once
// A fresh engine with a running scene of a 1024 x 768 window, stepped by hand.

#include <gtest/gtest.h>

#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = eng::Director::instance();
        eng::ProcessState::restart();
        auto view = eng::GLView::create("test", {1024, 768});
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::FixedHeight);
        d.setOpenGLView(view);
        scene = eng::Scene::create();
        d.runWithScene(scene);
    }
    void TearDown() override { eng::ProcessState::restart(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop();
    }
    static uint64_t frame() { return eng::EngineTime::frame(); }

    // Kept as an owner, so a test can still query this scene after the director has replaced it.
    eng::Ptr<eng::Scene> scene;
};
