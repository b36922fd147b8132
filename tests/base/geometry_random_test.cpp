/*
 * Checks the edge rules of the rectangle tests and the ranges, repeatability and scripting of the
 * random generator. The generator's state is shared, so the tests seed it or clear its log
 * themselves.
 */
#include <gtest/gtest.h>

#include "platform/base/geometry.h"
#include "platform/base/random.h"

namespace {

TEST(Geometry, RectTestsIncludeEdgesAndEmptyRectsHoldNothing) {
    const eng::Rect r(10, 20, 100, 50);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({110, 70}));
    EXPECT_FALSE(r.containsPoint({110.5f, 70}));
    EXPECT_TRUE(r.intersectsRect({110, 70, 5, 5}));
    // The right edge is at x = 110, so the centre is 5 away, just the radius; at 116 it is 6 away.
    EXPECT_TRUE(r.intersectsCircle({115, 45}, 5));
    EXPECT_FALSE(r.intersectsCircle({116, 45}, 5));
    const eng::Rect flat(10, 20, 0, 50);
    EXPECT_FALSE(flat.containsPoint({10, 30}));
    EXPECT_FALSE(flat.intersectsRect(r));
}

TEST(Random, DefaultSeedSequenceIsFixedAndBoundsAreInclusive) {
    eng::Random::seed(eng::Random::kDefaultSeed);
    const int first = eng::Random::intIn(0, 0x7fffffff);
    eng::Random::seed(eng::Random::kDefaultSeed);
    EXPECT_EQ(first, eng::Random::intIn(0, 0x7fffffff));

    bool sawLow = false, sawHigh = false;
    // Seven possible values: 2000 draws missing one of the ends is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int v = eng::Random::intIn(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawLow |= v == -3;
        sawHigh |= v == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    for (int i = 0; i < 1000; ++i) {
        const float f = eng::Random::unit();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

TEST(Random, ScriptedDrawsComeFirstAndOutOfRangeIsReported) {
    eng::Random::clearDrawLog();
    // 4 fits the range and is returned as it is; 99 is brought down to 20 and recorded as one
    // violation.
    eng::Random::scriptInts({4, 99});
    EXPECT_EQ(eng::Random::intIn(0, 20), 4);
    EXPECT_EQ(eng::Random::intIn(0, 20), 20);
    EXPECT_EQ(eng::Random::scriptViolations().size(), 1u);
    eng::Random::clearDrawLog();
}

}  // namespace
