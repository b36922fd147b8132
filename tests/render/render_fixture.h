/*
 * Gives each render test a GL context, an attached renderer and a running scene, made anew in
 * SetUp. A test fills the scene, calls draw() to render a frame and copy it into pixels, then
 * checks colours with at(), which sees only the last copy taken. useView can replace the window
 * when a test needs another design size.
 */
#pragma once
// A headless GL context of a small frame, a fresh engine whose window is the
// frame, and the renderer drawing it; pixels are read back per test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"
#include "platform/base/process_state.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        auto made = eng::HeadlessGLContext::create({kWidth, kHeight}, eng::ContextAttributes{});
        ASSERT_TRUE(made.ok()) << made.status().message();
        context = std::move(made.value());
        const eng::Status ready = renderer.init();
        ASSERT_TRUE(ready.ok()) << ready.message();
        auto& d = eng::Director::instance();
        // The restart comes before the view and scene are set, so that the test starts from an
        // engine without leftovers of the one before.
        eng::ProcessState::restart();
        useView({kWidth, kHeight}, {kWidth, kHeight}, eng::ResolutionPolicy::FixedHeight);
        scene = eng::Scene::create();
        d.runWithScene(scene);
        renderer.attach(d);
    }

    void TearDown() override {
        renderer.detach(eng::Director::instance());
        eng::ProcessState::restart();
    }

    static void useView(eng::Size frame, eng::Size design, eng::ResolutionPolicy policy) {
        auto view = eng::GLView::create("test", frame);
        view->setDesignResolutionSize(design.width, design.height, policy);
        eng::Director::instance().setOpenGLView(view);
    }

    void draw() {
        renderer.drawFrame(eng::Director::instance());
        int w = 0, h = 0;
        pixels = renderer.readPixels(&w, &h);
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }

    // x, y in frame pixels from the lower left, like window points here.
    Pixel at(int x, int y) const {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
            ADD_FAILURE() << "pixel " << x << ", " << y << " is outside the frame";
            // No drawn channel is negative, so this value also fails a comparison with a real
            // colour.
            return {-1, -1, -1};
        }
        // Rows are stored top first while y counts from the bottom, so (0, 0) starts at byte (99 *
        // 200 + 0) * 4 = 79200.
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    eng::Ptr<eng::LayerColor> colourLayer(eng::Color4B c, eng::Rect r, eng::Node* parent, int z = 0) {
        auto layer = eng::LayerColor::create(c, r.size.width, r.size.height);
        layer->setPosition(r.origin);
        parent->addChild(layer, z);
        return layer;
    }

    // Members are destroyed from the last to the first, so scene and renderer go while the context
    // still exists.
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    eng::Ptr<eng::Scene> scene;
    std::vector<uint8_t> pixels;
};

// Channels within a step of rounding.
MATCHER_P(NearPixel, expected, "") {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}
