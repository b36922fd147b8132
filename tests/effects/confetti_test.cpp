// The confetti: each piece's picture, start, fall and sway from its draws,
// and the next piece queued on the layer.

#include "effects_fixture.h"
#include "platform/sprite/sprite.h"

namespace {

class Confetti : public EffectsTest {
protected:
    std::vector<eng::Sprite*> pieces() const {
        std::vector<eng::Sprite*> out;
        for (eng::Sprite* s : childrenOf<eng::Sprite>())
            if (s->getPictureName().starts_with("SceneResult/Partikel")) out.push_back(s);
        return out;
    }
    // Picture, start wait, fall time, x, four sways, next wait.
    static void scriptPiece(int picture, int startDraw, int fall, int x, int nextDraw) {
        eng::Random::scriptInts({picture, startDraw, fall, x, 0, 0, 0, 0, nextDraw});
    }
};

TEST_F(Confetti, APieceFallsAcrossTheWholeWindowFromItsDraws) {
    eng::Random::scriptInts({15, 10, 4, -171, 100, -100, 50, 0, 10});
    startClock();
    CustomVar::partikelGenerator(layer);

    const auto draws = eng::Random::drawLog();
    const std::pair<int, int> ranges[] = {{1, 15}, {1, 20}, {4, 6}, {-171, 1195}, {-100, 100},
                                          {-100, 100}, {-100, 100}, {-100, 100}, {1, 10}};
    ASSERT_EQ(draws.size(), std::size(ranges));
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].low, ranges[i].first) << "draw " << i;
        EXPECT_EQ(draws[i].high, ranges[i].second) << "draw " << i;
    }

    ASSERT_EQ(pieces().size(), 1u);
    const eng::Ptr<eng::Sprite> piece = pieces()[0];
    EXPECT_EQ(piece->getPictureName(), "SceneResult/Partikel15.png");
    EXPECT_EQ(piece->getPosition(), eng::Vec2(-171, 800)) << "the left edge of the window";
    EXPECT_EQ(piece->getLocalZOrder(), 11);

    runTo(1.0);
    EXPECT_EQ(piece->getPosition(), eng::Vec2(-171, 800)) << "waits its whole second";
    EXPECT_NEAR(piece->getRotation(), 150.0f, 0.01f) << "turning all the while";
    runTo(3.0);
    // Halfway down, and the first sway (+100 over 2 s) done.
    EXPECT_NEAR(piece->getPositionY(), 800 - 900.0f / 2, 0.01f);
    EXPECT_NEAR(piece->getPositionX(), -171 + 100, 0.01f);
    runTo(5.0 - kFrame);
    ASSERT_NE(piece->getParent(), nullptr);
    EXPECT_GT(piece->getPositionY(), -100.0f);
    runTo(5.0);
    EXPECT_EQ(piece->getParent(), nullptr) << "gone at the end of its fall";
    EXPECT_EQ(piece->getPositionY(), -100.0f);
    // +100 then -100, the last frame of the sway cut short by the removal.
    EXPECT_NEAR(piece->getPositionX(), -171, 1.0f);
}

TEST_F(Confetti, StartWaitsAreWholeSeconds) {
    const std::pair<int, double> cases[] = {{1, 0.0}, {9, 0.0}, {10, 1.0}, {19, 1.0}, {20, 2.0}};
    for (const auto& [draw, wait] : cases) {
        SCOPED_TRACE(draw);
        layer->removeAllChildren();
        layer->stopAllActions();
        scriptPiece(1, draw, 4, 500, 10);
        startClock();
        CustomVar::partikelGenerator(layer);
        eng::Sprite* piece = pieces().at(0);
        runTo(wait);
        EXPECT_EQ(piece->getPositionY(), 800.0f) << "still waiting at " << wait << " s";
        runTo(wait + 0.1);
        EXPECT_LT(piece->getPositionY(), 800.0f) << "falling by " << wait + 0.1 << " s";
    }
}

TEST_F(Confetti, TheNextPieceFollowsAfterNoneOrOneSecond) {
    const std::pair<int, double> cases[] = {{1, 0.0}, {7, 0.0}, {8, 1.0}, {10, 1.0}};
    for (const auto& [draw, wait] : cases) {
        SCOPED_TRACE(draw);
        layer->removeAllChildren();
        layer->stopAllActions();
        scriptPiece(1, 1, 4, 500, draw);
        // The piece after it waits a second before its own next one.
        scriptPiece(2, 1, 4, 500, 10);
        startClock();
        CustomVar::partikelGenerator(layer);
        if (wait > 0) {
            runTo(wait - 1.0 / 60);
            EXPECT_EQ(pieces().size(), 1u);
        }
        runTo(wait + 1.0 / 60);
        EXPECT_EQ(pieces().size(), 2u) << "the next piece after " << wait << " s";
    }
}

TEST_F(Confetti, TheConfettiNeverStops) {
    CustomVar::partikelGenerator(layer);
    for (int minute = 0; minute < 3; ++minute) {
        game.runSeconds(60);
        EXPECT_FALSE(pieces().empty()) << "minute " << minute + 1;
    }
}

}  // namespace
