/*
 * Runs particle emitters frame by frame in the widget fixture's scene and checks their counts,
 * lifetimes, colours and positions. An emitter starts from the preset, takes new values through
 * its setters, joins the scene and then advances as frames() runs, at 60 frames a second. A finite
 * one stops emitting first, finishes when its last particle dies and then leaves its parent.
 * Emitters are also counted through the class-wide list of live ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/base/random.h"
#include "platform/particles/particle_explosion.h"
#include "platform/texture/texture.h"
#include "widget_fixture.h"

using namespace eng;

namespace {

class Particles : public WidgetTest {};

// The result screen's firework: the preset with the screen's own values.
Ptr<ParticleExplosion> firework() {
    auto p = ParticleExplosion::create();
    p->setSpeed(400);
    p->setDuration(3.5f);
    p->setStartColor({0.5f, 0.5f, 0.5f, 0.5f});
    p->setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    // A mean and a variance of 2.2 spread the end channels from 0 to 4.4, while the start channels
    // stay within 0 to 1.
    p->setEndColor({2.2f, 2.2f, 2.2f, 0.5f});
    p->setEndColorVar({2.2f, 2.2f, 2.2f, 0.5f});
    p->setBlend(ParticleBlend::Additive);
    return p;
}

TEST_F(Particles, ThePresetHasTheProjectDefaultsAndTakesTheScreensValues) {
    auto p = ParticleExplosion::create();
    EXPECT_STREQ(p->kind(), "ParticleExplosion");
    const ParticleParams& d = p->getParams();
    EXPECT_EQ(d.totalParticles, 700);
    EXPECT_FLOAT_EQ(d.duration, 0.1f);
    // The rate is the total over the duration: 700 / 0.1 s.
    EXPECT_FLOAT_EQ(d.emissionRate, 7000.0f);
    EXPECT_EQ(d.angleVar, 360.0f);
    EXPECT_GT(d.startSize, 0.0f);
    ASSERT_NE(p->getTexture(), nullptr) << "a built-in texture";
    EXPECT_TRUE(p->getTexture()->hasPixels());
    EXPECT_EQ(p->getTextureRect().size, p->getTexture()->getContentSize());

    // The star burst: a picture's texture and rectangle, fewer particles.
    auto star = Texture2D::createBlank(128, 64, "SceneResult/Bintang.png");
    p->setTextureWithRect(star, Rect(64, 0, 64, 64));
    p->setDuration(1);
    p->setLife(0.65f);
    p->setLifeVar(0.0f);
    p->setTotalParticles(100);
    p->setScale(0.65f);
    p->setScaleY(0.75f);
    p->setTag(9);
    p->setPosition(300, 400);
    EXPECT_EQ(p->getTexture(), star.get());
    EXPECT_EQ(p->getTextureRect(), Rect(64, 0, 64, 64));
    scene->addChild(p, 11);
    // One frame at the preset's 7000 a second is about 116 births, so the cap of 100 is reached at
    // once. This needs the rate to outlive the setters above: 100 over 1 s would give only one or
    // two.
    frames(1);
    EXPECT_EQ(p->getParticleCount(), 100) << "capped at the total";
    p->setLifeVar(0.65f);
    frames(30);
    EXPECT_EQ(p->getScaleY(), 0.75f);
    for (const Particle& particle : p->particles()) EXPECT_LE(particle.life, 1.3f);
}

TEST_F(Particles, FiniteEmitterRemovesItselfWhenItsLastParticleHasDied) {
    auto p = ParticleExplosion::create();
    p->setDuration(0.5f);
    p->setLife(1.0f);
    p->setLifeVar(0.0f);
    p->setTotalParticles(50);
    // 100 a second for 0.5 s makes just the 50 allowed, so births go on until emission stops. The
    // preset's rate would use them all up in the first frame.
    p->setEmissionRate(100);
    scene->addChild(p);
    frames(29);
    EXPECT_TRUE(p->isEmitting());
    frames(2);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_FALSE(p->isFinished());
    EXPECT_GT(p->getParticleCount(), 0);
    frames(50);  // 1.35 s: the last particle, born just before 0.5 s, still lives
    EXPECT_EQ(p->getParent(), scene.get());
    // 93 frames are 1.55 s, just past the last death at about 1.5 s. The local pointer keeps the
    // emitter alive for the questions after its removal.
    frames(12);
    EXPECT_TRUE(p->isFinished());
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    auto endless = ParticleExplosion::create();
    endless->setDuration(ParticleSystem::kDurationInfinity);
    endless->setLife(0.25f);
    scene->addChild(endless);
    frames(20 * 60);
    EXPECT_EQ(endless->getParent(), scene.get()) << "an endless burst stays until removed";
    EXPECT_TRUE(endless->isEmitting());
}

TEST_F(Particles, EndlessFireworksKeepABoundedNumberOfEmitters) {
    // The result screen's loop for three stars: wait 4.55 s, then five bursts
    // 0.15 s apart, for ever.
    auto layer = Layer::create();
    scene->addChild(layer);
    int made = 0;
    // Captures by reference, so the layer does not own itself through its own action; the closure
    // is good only while these locals live.
    auto explode = [&] {
        auto p = firework();
        p->setPosition(252 + 150 * (made % 5), 850);
        layer->addChild(p, 0);
        ++made;
    };
    std::vector<Ptr<Action>> cycle{DelayTime::create(4.55), CallFunc::create(explode)};
    for (int i = 0; i < 4; ++i) {
        cycle.push_back(DelayTime::create(0.15));
        cycle.push_back(CallFunc::create(explode));
    }
    layer->runAction(RepeatForever::create(Sequence::create(cycle)));

    size_t most = 0, mostParticles = 0;
    for (int f = 0; f < 90 * 60; ++f) {
        frames(1);
        most = std::max(most, layer->getChildrenCount());
        size_t alive = 0;
        for (ParticleSystem* e : ParticleSystem::liveEmitters()) alive += static_cast<size_t>(e->getParticleCount());
        mostParticles = std::max(mostParticles, alive);
    }
    // At 700 particles an emitter, 5000 needs at least eight alive together, so bursts of
    // different cycles must overlap.
    EXPECT_GE(mostParticles, 5000u);
    EXPECT_GE(made, 80);
    // Each burst lives at most 3.5 s + 7 s; a cycle is 5.15 s.
    EXPECT_LE(most, 15u);
    // A life of 10.5 s spans two cycles (10.3 s) and a little more, so at most three cycles of
    // five bursts overlap. Finished emitters must leave this list as well as the layer.
    EXPECT_LE(ParticleSystem::liveEmitters().size(), 15u);
    for (ParticleSystem* e : ParticleSystem::liveEmitters()) {
        EXPECT_EQ(e->getParent(), layer.get());
        EXPECT_TRUE(e->isBlendAdditive());
        EXPECT_EQ(e->getSpeed(), 400.0f);
        EXPECT_EQ(e->getPositionY(), 850.0f);
    }
}

TEST_F(Particles, ColoursAboveOneAreClampedWhenDrawn) {
    auto p = firework();
    scene->addChild(p);
    frames(120);
    ASSERT_GT(p->getParticleCount(), 0);
    bool sawAboveOne = false;
    for (const Particle& particle : p->particles()) {
        // Without a stored red above one, the range checks would pass even if drawnColor clamped
        // nothing.
        sawAboveOne = sawAboveOne || particle.color.r > 1.0f;
        const Color4F c = ParticleSystem::drawnColor(particle);
        for (float v : {c.r, c.g, c.b, c.a}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    EXPECT_TRUE(sawAboveOne) << "end colours up to 4.4 are kept for the fade";
}

TEST_F(Particles, SparksNeverDrawFromTheGamesGenerator) {
    Random::seed(Random::kDefaultSeed);
    const int expected = Random::intIn(0, 1000000);
    // Reseeds before the emitter is even created. A single draw by the sparks would leave the
    // sequence's second number, not its first, for the last check.
    Random::seed(Random::kDefaultSeed);
    auto p = firework();
    scene->addChild(p);
    frames(60);
    ASSERT_GT(p->getParticleCount(), 0);
    EXPECT_EQ(Random::intIn(0, 1000000), expected);
}

TEST_F(Particles, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    // The spelling screen's spark trail follows a flying letter.
    auto p = ParticleExplosion::create();
    p->setDuration(ParticleSystem::kDurationInfinity);
    p->setSpeed(0);
    p->setSpeedVar(0);
    p->setLife(10);
    p->setLifeVar(0);
    p->setPosition(1000, 200);
    scene->addChild(p);
    frames(1);
    ASSERT_GT(p->getParticleCount(), 0);
    const Particle born = p->particles().front();
    p->setPosition(400, 200);
    frames(1);
    // The emitter moved 600 to the left, so in its own space the particle must be drawn 600
    // further right: 400 + 600 + born.x is 1000 + born.x again.
    const Vec2 world = p->convertToWorldSpace(p->drawnPosition(p->particles().front()));
    EXPECT_NEAR(world.x, 1000 + born.position.x, 1e-3);
    EXPECT_NEAR(world.y, 200 + born.position.y, 1e-3);
}

}  // namespace
