// The fireworks: where each burst goes off, and the cycle across the frame
// that carries on from one result to the next.

#include "effects_fixture.h"
#include "platform/particles/particle_explosion.h"

namespace {

class Bursts : public EffectsTest {};

TEST_F(Bursts, FiveBurstsCrossTheFrameAndTheSixthStartsAgain) {
    ASSERT_EQ(CustomVar::posX, 252);
    for (int i = 0; i < 6; ++i) CustomVar::explode(layer);
    const auto fireworks = childrenOf<eng::ParticleExplosion>();
    ASSERT_EQ(fireworks.size(), 6u);
    const float expectedX[] = {252, 402, 552, 702, 852, 252};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fireworks[i]->getPosition(), eng::Vec2(expectedX[i], 850)) << "above the top of the frame";
        EXPECT_EQ(fireworks[i]->getLocalZOrder(), 0);
    }
    EXPECT_EQ(CustomVar::posX, 402) << "the cycle carries on into the next result";
    EXPECT_TRUE(effectsPlayed().empty()) << "fireworks are silent";
}

TEST_F(Bursts, AFireworkIsTheExplosionWithItsOwnSpeedDurationAndColours) {
    CustomVar::explode(layer);
    const auto fireworks = childrenOf<eng::ParticleExplosion>();
    ASSERT_EQ(fireworks.size(), 1u);
    const eng::ParticleExplosion& f = *fireworks[0];
    EXPECT_EQ(f.getSpeed(), 400.0f);
    EXPECT_EQ(f.getDuration(), 3.5f);
    EXPECT_EQ(f.getStartColor(), (eng::Color4F{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(f.getStartColorVar(), (eng::Color4F{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(f.getEndColor(), (eng::Color4F{2.2f, 2.2f, 2.2f, 0.5f}));
    EXPECT_EQ(f.getEndColorVar(), (eng::Color4F{2.2f, 2.2f, 2.2f, 0.5f}));
    EXPECT_TRUE(f.isBlendAdditive());
    // The preset's other values stay: its particle count and life.
    EXPECT_EQ(f.getTotalParticles(), eng::ParticleExplosion::presetParams().totalParticles);
    EXPECT_EQ(f.getLife(), eng::ParticleExplosion::presetParams().life);
}

TEST_F(Bursts, ANewResultContinuesTheCycleWhereTheLastLeftOff) {
    CustomVar::explode(layer);
    CustomVar::explode(layer);  // next at 552
    eng::Director::instance().replaceScene(ScreenFrame::makeScene<EffectsProbeScreen>());
    game.step();
    layer = game.screenLayer();
    startClock();
    CustomVar::showResult(layer, 1);
    runTo(2.85);
    const auto fireworks = childrenOf<eng::ParticleExplosion>();
    std::vector<float> xs;
    for (eng::ParticleExplosion* f : fireworks)
        if (f->getLocalZOrder() == 0) xs.push_back(f->getPositionX());
    EXPECT_EQ(xs, std::vector<float>{552});
}

TEST_F(Bursts, AStarBurstRingsAndSitsWhereItIsAsked) {
    CustomVar::sBintang(layer, {100, 200});
    EXPECT_EQ(timesOf("sfx/star").size(), 1u);
    const auto bursts = childrenOf<eng::ParticleExplosion>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), eng::Vec2(100, 200));
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 11);
    EXPECT_EQ(CustomVar::posX, 252) << "star bursts leave the firework cycle alone";
}

TEST_F(Bursts, FinishedEmittersRemoveThemselves) {
    CustomVar::explode(layer);
    CustomVar::sBintang(layer, {512, 316});
    ASSERT_EQ(childrenOf<eng::ParticleExplosion>().size(), 2u);
    // The longest: 3.5 s of emission plus the preset's longest life.
    const auto preset = eng::ParticleExplosion::presetParams();
    game.runSeconds(3.5 + preset.life + preset.lifeVar + 0.1);
    EXPECT_TRUE(childrenOf<eng::ParticleExplosion>().empty());
}

TEST_F(Bursts, NoLayerNoBurst) {
    CustomVar::explode(nullptr);
    CustomVar::sBintang(nullptr, {0, 0});
    EXPECT_EQ(CustomVar::posX, 252);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(hasWarning("no layer"));
}

}  // namespace
