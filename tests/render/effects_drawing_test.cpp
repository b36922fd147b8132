// The game's particle effects reach the screen: the fireworks and the star
// bursts of the result are drawn, not only listed in the tree.

#include <memory>

#include "effects/effects_fixture.h"
#include "platform/app/application.h"
#include "platform/particles/particle_explosion.h"
#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"

namespace {

class DrawnEffects : public EffectsTest {
protected:
    static constexpr eng::Size kFrame{1366, 768};

    void SetUp() override {
        EffectsTest::SetUp();
        auto made = eng::HeadlessGLContext::create(kFrame, eng::Application::contextAttributes());
        ASSERT_TRUE(made.ok()) << made.status().message();
        context = std::move(made.value());
        ASSERT_TRUE(renderer.init().ok());
    }

    std::vector<uint8_t> frame() {
        renderer.drawFrame(eng::Director::instance());
        int w = 0, h = 0;
        return renderer.readPixels(&w, &h);
    }

    // Pixels that change when the layer's explosions are hidden.
    size_t explosionPixels(int z) {
        std::vector<eng::ParticleExplosion*> shown;
        for (eng::ParticleExplosion* e : childrenOf<eng::ParticleExplosion>())
            if (e->getLocalZOrder() == z && e->getParticleCount() > 0) shown.push_back(e);
        EXPECT_FALSE(shown.empty()) << "no explosion with particles at z " << z;
        const std::vector<uint8_t> with = frame();
        for (eng::ParticleExplosion* e : shown) e->setVisible(false);
        const std::vector<uint8_t> without = frame();
        for (eng::ParticleExplosion* e : shown) e->setVisible(true);
        size_t differing = 0;
        for (size_t i = 0; i + 3 < with.size() && i + 3 < without.size(); i += 4)
            if (with[i] != without[i] || with[i + 1] != without[i + 1] || with[i + 2] != without[i + 2]) ++differing;
        return differing;
    }

    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
};

TEST_F(DrawnEffects, FireworksAreDrawn) {
    CustomVar::explode(layer);
    startClock();
    runTo(0.5);  // the burst has come down into the frame
    EXPECT_GT(explosionPixels(0), 100u);
}

TEST_F(DrawnEffects, TheResultsStarBurstsAreDrawn) {
    startClock();
    CustomVar::showResult(layer, 5);
    // Each star rings in with its burst; run until one is under way.
    auto bursting = [this] {
        for (eng::ParticleExplosion* e : childrenOf<eng::ParticleExplosion>())
            if (e->getLocalZOrder() == 11 && e->getParticleCount() > 20) return true;
        return false;
    };
    while (!bursting() && elapsed() < 6.0) game.step();
    ASSERT_TRUE(bursting()) << "no star burst within 6 s";
    runTo(elapsed() + 0.5);  // out from under the star, which is drawn above its burst
    EXPECT_GT(explosionPixels(11), 100u);
}

}  // namespace
