// The right-answer cheer and the wrong-answer overlay.

#include "effects_fixture.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"

namespace {

// Finds the parts of an overlay by their type among the layer's children, and empties the layer
// between passes.
class Answers : public EffectsTest {
protected:
    // Null unless there is exactly one skeleton, so a missing mascot and a leftover one from an
    // earlier pass both fail the caller's check.
    eng::SkeletonAnimation* mascot() const {
        auto all = childrenOf<eng::SkeletonAnimation>();
        return all.size() == 1 ? all[0] : nullptr;
    }
    eng::Sprite* dimmer() const {
        auto all = childrenOf<eng::Sprite>();
        return all.size() == 1 ? all[0] : nullptr;
    }
    // Clears the audio log along with the children, because the tests count the sounds of one
    // overlay. The log of random draws is left as it is.
    void clearLayer() {
        layer->removeAllChildren();
        eng::AudioEngine::clearCallLog();
    }
};

// One row per value of the draw, tying together the animation and the voice that must come with
// it.
struct CheerCase {
    int draw;
    const char* animation;
    const char* voice;
};

TEST_F(Answers, EachDrawnCheerHasItsAnimationLoopingAndItsVoice) {
    const CheerCase cases[] = {
        {1, "TovikaResultSoalBagus", "sfx/bagus"},
        {2, "TovikaResultSoalHebat", "sfx/hebat"},
        {3, "TovikaResultSoalPintar", "sfx/pintar"},
        {4, "TovikaResultSoalLuarBiasa", "sfx/luar_biasa"},
    };
    for (const CheerCase& c : cases) {
        SCOPED_TRACE(c.draw);
        clearLayer();
        // Fixes the next draw, so the row under test is chosen and not left to chance.
        eng::Random::scriptInts({c.draw});
        CustomVar::resultSoalBenar(layer);
        ASSERT_NE(mascot(), nullptr);
        const eng::TrackEntry* entry = mascot()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), c.animation);
        // The cheer repeats until the overlay removes the mascot, unlike the wrong answer, whose
        // animation runs once.
        EXPECT_TRUE(entry->getLoop());
        const auto played = effectsPlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].sound, c.voice);
        EXPECT_FALSE(played[0].loop);
    }
}

TEST_F(Answers, TheCheerIsDrawnAnewEachTime) {
    for (int i = 0; i < 3; ++i) CustomVar::resultSoalBenar(layer);
    // One draw per call, each from 1 to 4 with both ends included, matches the four cheers.
    const auto draws = eng::Random::drawLog();
    ASSERT_EQ(draws.size(), 3u);
    for (const auto& d : draws) {
        EXPECT_EQ(d.low, 1);
        EXPECT_EQ(d.high, 4);
    }
    // Two overlays in quick succession simply overlap.
    EXPECT_EQ(childrenOf<eng::SkeletonAnimation>().size(), 3u);

    // Two scripted draws are used up in order: 2 gives the Hebat cheer to the first call and 4 the
    // LuarBiasa one to the second.
    eng::Random::scriptInts({2, 4});
    clearLayer();
    CustomVar::resultSoalBenar(layer);
    CustomVar::resultSoalBenar(layer);
    const auto both = childrenOf<eng::SkeletonAnimation>();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->getCurrent(0)->getAnimationName(), "TovikaResultSoalHebat");
    EXPECT_EQ(both[1]->getCurrent(0)->getAnimationName(), "TovikaResultSoalLuarBiasa");
}

TEST_F(Answers, TheWrongAnswerBuzzesAndItsAnimationPlaysOnce) {
    CustomVar::resultSoalSalah(layer);
    ASSERT_NE(mascot(), nullptr);
    const eng::TrackEntry* entry = mascot()->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "TovikaResultSoalAyoCobaLagi");
    EXPECT_FALSE(entry->getLoop());
    const auto played = effectsPlayed();
    // The order counts here: the voice is started first and the buzzer second.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].sound, "sfx/ayo_coba_lagi");
    EXPECT_EQ(played[1].sound, "sfx/tetet");
    EXPECT_TRUE(eng::Random::drawLog().empty()) << "nothing is drawn";
}

// Both overlays: dimmer then mascot at z 5, the mascot popping up for 1.75 s
// and the dimmer gone after 1.5 s.
TEST_F(Answers, BothOverlaysPopTheMascotAndClearThemselves) {
    using Show = void (*)(eng::Node*);
    // Both functions have the same signature, so one body can check the timing they share.
    const std::pair<const char*, Show> overlays[] = {{"right", &CustomVar::resultSoalBenar},
                                                     {"wrong", &CustomVar::resultSoalSalah}};
    for (const auto& [name, show] : overlays) {
        SCOPED_TRACE(name);
        clearLayer();
        // The clock starts again for each overlay, so the times given to runTo count from its
        // appearance.
        startClock();
        show(layer);
        ASSERT_EQ(layer->getChildrenCount(), 2u);
        // Held, so that they can be looked at once removed.
        const eng::Ptr<eng::Sprite> backdrop = dimmer();
        // The pointer keeps a reference, so the mascot and the dimmer can still be asked for their
        // state after the layer has let them go.
        const eng::Ptr<eng::SkeletonAnimation> cheer = mascot();
        ASSERT_TRUE(backdrop && cheer);
        // Both have z 5, so the order of adding decides; a mascot added first would be drawn under
        // the dimmer.
        EXPECT_EQ(layer->childrenInDrawOrder().front(), backdrop.get()) << "the dimmer first";
        EXPECT_EQ(backdrop->getPictureName(), "BGTransparan.png");
        EXPECT_EQ(backdrop->getPosition(), eng::Vec2(512, 384));
        EXPECT_EQ(backdrop->getLocalZOrder(), 5);
        EXPECT_EQ(cheer->getLocalZOrder(), 5);
        EXPECT_EQ(cheer->getPosition(), eng::Vec2(512, 240));
        EXPECT_EQ(cheer->getJsonFile(), "spine/Tovika.json");
        EXPECT_EQ(cheer->getAtlasFile(), "spine/Tovika.atlas");
        EXPECT_EQ(cheer->getDataScale(), 0.8f);
        EXPECT_EQ(cheer->getTimeScale(), 0.8f);
        // The mascot starts at nothing and grows to full size in 0.25 s.
        EXPECT_EQ(cheer->getScale(), 0.0f);

        runTo(0.125);
        EXPECT_GT(cheer->getScale(), 0.5f) << "back-out easing races ahead";
        // At 0.15 s the growth is 0.6 of the way. With the usual back-out overshoot of 1.70158 the
        // scale is 1 - 2.70158 × 0.064 + 1.70158 × 0.16, about 1.099.
        runTo(0.15);
        EXPECT_NEAR(cheer->getScale(), 1.099f, 0.002f) << "and overshoots before it settles";
        runTo(0.25);
        EXPECT_FLOAT_EQ(cheer->getScale(), 1.0f);
        runTo(1.5);
        EXPECT_FLOAT_EQ(cheer->getScale(), 1.0f);
        EXPECT_EQ(backdrop->getParent(), nullptr) << "the dimmer goes at 1.5 s";
        // Halfway through the 0.25 s shrink that begins at 1.5 s; the same overshoot puts the
        // scale at about 1.088 here.
        runTo(1.625);
        EXPECT_GT(cheer->getScale(), 1.0f) << "back-in easing swells before it shrinks";
        // One frame before the end the mascot must still be there, though small, which pins its
        // removal to 1.75 s and not earlier.
        runTo(1.75 - kFrame);
        EXPECT_LT(cheer->getScale(), 0.5f);
        EXPECT_EQ(layer->getChildrenCount(), 1u);
        runTo(1.75);
        EXPECT_EQ(layer->getChildrenCount(), 0u) << "the mascot goes at 1.75 s";
    }
}

// Without a layer both calls must return before any sound is started, leaving only a warning in
// the log.
TEST_F(Answers, NoLayerNoOverlay) {
    CustomVar::resultSoalBenar(nullptr);
    CustomVar::resultSoalSalah(nullptr);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(hasWarning("no layer"));
}

}  // namespace
