// The star result: its layout, the stars shown per count with their bursts,
// and the fireworks, praise and confetti that follow.

#include <algorithm>
#include <set>

#include "effects_fixture.h"
#include "platform/particles/particle_explosion.h"
#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"

namespace {

constexpr double kClose = 1e-4;  // far below one frame

struct Slot {
    eng::Vec2 position;
    float rotation;
};
const Slot kSlots[5] = {{{332, 284}, -20}, {{420, 307}, -10}, {{512, 316}, 0}, {{604, 307}, 10}, {{692, 284}, 20}};

class Result : public EffectsTest {
protected:
    // The five star sprites, in slot order.
    std::vector<eng::Sprite*> stars() const {
        std::vector<eng::Sprite*> out;
        for (eng::Sprite* s : childrenOf<eng::Sprite>())
            if (s->getPictureName() == "SceneResult/Bintang.png") out.push_back(s);
        return out;
    }
    eng::Sprite* sprite(const std::string& picture) const {
        for (eng::Sprite* s : childrenOf<eng::Sprite>())
            if (s->getPictureName() == picture) return s;
        return nullptr;
    }

    struct Birth {
        double at;
        eng::Ptr<eng::ParticleExplosion> emitter;  // held so that no address comes back
    };
    // Steps to `seconds`, noting every emitter that appears on the layer at z.
    std::vector<Birth> emittersBornUntil(double seconds, int z) {
        std::vector<Birth> born;
        std::set<eng::Node*> seen;
        while (elapsed() < seconds - 1e-9) {
            game.step();
            for (eng::ParticleExplosion* e : childrenOf<eng::ParticleExplosion>()) {
                if (e->getLocalZOrder() != z || !seen.insert(e).second) continue;
                born.push_back({elapsed(), e});
            }
        }
        return born;
    }
};

TEST_F(Result, LayoutOfDimmerMascotHaloPanelAndStars) {
    startClock();
    CustomVar::showResult(layer, 5);

    EXPECT_EQ(timesOf("sfx/cringEnd"), std::vector<double>{0.0});
    eng::Sprite* dimmer = sprite("BGTransparan.png");
    eng::Sprite* panel = sprite("SceneResult/PanelBintang.png");
    auto mascots = childrenOf<eng::SkeletonAnimation>();
    ASSERT_TRUE(dimmer && panel);
    ASSERT_EQ(mascots.size(), 1u);
    eng::SkeletonAnimation* mascot = mascots[0];

    EXPECT_EQ(dimmer->getPosition(), eng::Vec2(512, 384));
    EXPECT_EQ(dimmer->getLocalZOrder(), 10);
    EXPECT_EQ(dimmer->getOpacity(), 0);
    EXPECT_EQ(mascot->getPosition(), eng::Vec2(512, 254));
    EXPECT_EQ(mascot->getLocalZOrder(), 11);
    EXPECT_EQ(mascot->getDataScale(), 1.0f);
    EXPECT_EQ(mascot->getScale(), 0.0f);
    ASSERT_NE(mascot->getCurrent(0), nullptr);
    EXPECT_EQ(mascot->getCurrent(0)->getAnimationName(), "TovikaResultFinal");
    EXPECT_TRUE(mascot->getCurrent(0)->getLoop());
    EXPECT_EQ(panel->getPosition(), eng::Vec2(512, 270));
    EXPECT_EQ(panel->getLocalZOrder(), 11);
    EXPECT_EQ(panel->getScale(), 0.0f);

    auto five = stars();
    ASSERT_EQ(five.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(five[i]->getPosition(), kSlots[i].position);
        EXPECT_EQ(five[i]->getRotation(), kSlots[i].rotation);
        EXPECT_EQ(five[i]->getLocalZOrder(), 12);
        EXPECT_EQ(five[i]->getScale(), 0.0f);
    }

    // Glow and rays turn behind the mascot, raised by 125 points.
    ASSERT_EQ(mascot->getChildrenCount(), 2u);
    auto* glow = dynamic_cast<eng::Sprite*>(mascot->getChildren()[0].get());
    auto* rays = dynamic_cast<eng::Sprite*>(mascot->getChildren()[1].get());
    ASSERT_TRUE(glow && rays);
    EXPECT_EQ(glow->getPictureName(), "SceneResult/glow.png");
    EXPECT_EQ(rays->getPictureName(), "SceneResult/putar.png");
    for (eng::Sprite* halo : {glow, rays}) {
        EXPECT_EQ(halo->getLocalZOrder(), -1);
        EXPECT_EQ(halo->getPosition(), eng::Vec2(0, 125));
    }

    runTo(0.5);
    EXPECT_EQ(dimmer->getOpacity(), 255);
    EXPECT_NEAR(mascot->getScale(), 0.0f, 1e-3f) << "it grows from now";
    EXPECT_NEAR(timesOf("sfx/applause").at(0), 0.5, kClose);
    EXPECT_NEAR(timesOf("sfx/tovika_hore").at(0), 0.5, kClose);
    runTo(1.0);
    EXPECT_FLOAT_EQ(mascot->getScale(), 1.0f);
    EXPECT_NEAR(panel->getScale(), 0.0f, 1e-3f) << "it grows from now";
    EXPECT_NEAR(glow->getRotation(), 70.0f, 0.01f);
    EXPECT_NEAR(rays->getRotation(), 50.0f, 0.01f);
    EXPECT_NEAR(glow->getScale(), 1.1f, 1e-4f);
    runTo(1.5);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    runTo(2.0);
    EXPECT_NEAR(glow->getScale(), 0.9f, 1e-4f);
}

struct StarCase {
    int stars;
    std::vector<size_t> shown;
};

TEST_F(Result, EachStarCountShowsItsSlotsWithABurstEvery085Seconds) {
    const StarCase cases[] = {
        {1, {2}}, {2, {1, 3}}, {3, {1, 2, 3}}, {4, {0, 1, 3, 4}}, {5, {0, 1, 2, 3, 4}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.stars);
        eng::Director::instance().replaceScene(ScreenFrame::makeScene<EffectsProbeScreen>());
        game.step();
        layer = game.screenLayer();
        eng::AudioEngine::clearCallLog();
        startClock();
        CustomVar::showResult(layer, c.stars);
        const auto five = stars();
        ASSERT_EQ(five.size(), 5u);
        const double fireworksFrom = 2.0 + 0.85 * static_cast<double>(c.shown.size());
        std::vector<Birth> bursts = emittersBornUntil(fireworksFrom - 0.01, 11);

        const std::vector<double> starSounds = timesOf("sfx/star");
        ASSERT_EQ(starSounds.size(), c.shown.size());
        ASSERT_EQ(bursts.size(), c.shown.size());
        for (size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_NEAR(starSounds[k], 2.0 + 0.85 * static_cast<double>(k), kClose);
            EXPECT_NEAR(bursts[k].at, starSounds[k], kClose);
            EXPECT_EQ(bursts[k].emitter->getPosition(), kSlots[c.shown[k]].position);
        }
        for (size_t slot = 0; slot < 5; ++slot) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), slot) != c.shown.end();
            EXPECT_FLOAT_EQ(five[slot]->getScale(), shown ? 1.0f : 0.0f) << "slot " << slot;
        }
        runTo(fireworksFrom);
        EXPECT_EQ(timesOf("sfx/kamu_juara").size() + timesOf("sfx/wow_kamu_hebat").size() +
                      timesOf("sfx/hebat_kamu_istimewa").size() + timesOf("sfx/kamu_memang_pintar").size(),
                  1u)
            << "the praise from " << fireworksFrom << " s";
    }
}

TEST_F(Result, AStarSwellsAndSettlesAsItsBurstGoesOff) {
    startClock();
    CustomVar::showResult(layer, 1);
    eng::Sprite* star = stars()[2];
    runTo(2.0 + 0.35);
    EXPECT_FLOAT_EQ(star->getScale(), 1.25f);
    runTo(2.0 + 0.5);
    EXPECT_FLOAT_EQ(star->getScale(), 1.0f);

    // The burst: the star picture's texture, 100 particles at 300, a second of emission.
    std::vector<eng::ParticleExplosion*> bursts;
    for (eng::ParticleExplosion* e : childrenOf<eng::ParticleExplosion>())
        if (e->getLocalZOrder() == 11) bursts.push_back(e);
    ASSERT_EQ(bursts.size(), 1u);
    const eng::ParticleExplosion& burst = *bursts[0];
    ASSERT_NE(star->getTexture(), nullptr) << "the packs give the star picture";
    EXPECT_EQ(burst.getTexture(), star->getTexture());
    EXPECT_EQ(burst.getTextureRect(), star->getTextureRect());
    EXPECT_EQ(burst.getTotalParticles(), 100);
    EXPECT_EQ(burst.getSpeed(), 300.0f);
    EXPECT_EQ(burst.getDuration(), 1.0f);
    EXPECT_EQ(burst.getLife(), 0.65f);
    EXPECT_EQ(burst.getLifeVar(), 0.65f);
    EXPECT_EQ(burst.getScale(), 0.65f);
    EXPECT_TRUE(burst.isBlendAdditive());
    EXPECT_EQ(burst.getEndColor(), (eng::Color4F{2.2f, 2.2f, 2.2f, 0.5f}));
}

TEST_F(Result, ThreeStarsStartFireworksPraiseAndConfettiAt455AndRepeatTheCycle) {
    eng::Random::scriptInts({3});  // the praise: "sfx/hebat_kamu_istimewa"
    startClock();
    CustomVar::showResult(layer, 3);
    const std::vector<Birth> fireworks = emittersBornUntil(9.75, 0);

    const double expectedAt[] = {4.55, 4.7, 4.85, 5.0, 5.15, 9.7};
    const float expectedX[] = {252, 402, 552, 702, 852, 252};
    ASSERT_EQ(fireworks.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fireworks[i].at, expectedAt[i], kClose);
        EXPECT_EQ(fireworks[i].emitter->getPosition(), eng::Vec2(expectedX[i], 850));
    }

    EXPECT_EQ(timesOf("sfx/star").size(), 3u);
    ASSERT_EQ(timesOf("sfx/hebat_kamu_istimewa").size(), 1u);
    EXPECT_NEAR(timesOf("sfx/hebat_kamu_istimewa")[0], 4.55, kClose);

    // The first confetti piece's picture is the first draw after the praise.
    const auto draws = eng::Random::drawLog();
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0].low, 1);
    EXPECT_EQ(draws[0].high, 4);
    EXPECT_EQ(draws[1].low, 1);
    EXPECT_EQ(draws[1].high, 15) << "confetti begins once the wait is over";
}

TEST_F(Result, ThePraiseVoicesByNumber) {
    const std::pair<int, const char*> voices[] = {
        {1, "sfx/kamu_juara"},
        {2, "sfx/wow_kamu_hebat"},
        {3, "sfx/hebat_kamu_istimewa"},
        {4, "sfx/kamu_memang_pintar"},
    };
    for (const auto& [n, voice] : voices) {
        eng::AudioEngine::clearCallLog();
        CustomVar::sPujian(n);
        ASSERT_EQ(effectsPlayed().size(), 1u) << n;
        EXPECT_EQ(effectsPlayed()[0].sound, voice);
    }
    eng::AudioEngine::clearCallLog();
    CustomVar::sPujian(0);
    CustomVar::sPujian(5);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(Result, LeavingTheScreenEndsTheResult) {
    CustomVar::showResult(layer, 2);
    game.runSeconds(20);
    ASSERT_FALSE(eng::ParticleSystem::liveEmitters().empty());
    eng::Director::instance().replaceScene(ScreenFrame::makeScene<EffectsProbeScreen>(), 0.25f);
    game.runSeconds(0.5);
    ASSERT_EQ(game.screenLayer()->getChildrenCount(), 0u);
    eng::AudioEngine::clearCallLog();
    game.runSeconds(20);
    EXPECT_TRUE(effectsPlayed().empty()) << "no more praise or star sounds";
    EXPECT_TRUE(eng::ParticleSystem::liveEmitters().empty()) << "the old layer's fireworks went with it";
    EXPECT_EQ(game.screenLayer()->getChildrenCount(), 0u) << "nothing spills onto the next screen";
}

TEST_F(Result, AStarCountOutsideOneToFiveShowsNothing) {
    for (int stars : {0, 6, -1}) {
        SCOPED_TRACE(stars);
        eng::clearCapturedLog();
        CustomVar::showResult(layer, stars);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(effectsPlayed().empty());
        EXPECT_TRUE(hasWarning("star count " + std::to_string(stars)));
    }
    CustomVar::showResult(nullptr, 3);
    EXPECT_TRUE(hasWarning("no layer"));
    EXPECT_TRUE(effectsPlayed().empty());
}

}  // namespace
