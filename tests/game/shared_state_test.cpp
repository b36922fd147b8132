/*
 * Covers the helpers the screens share: use counts and trophies, number and timer labels, and node
 * placement. Counts and trophies live both in the CustomVar statics and in the key-value store.
 * Their tests write through the game's functions, restart the process state to wipe the statics,
 * and check that the stored value still decides.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game_tables.h"
#include "core/label_formats.h"
#include "core/progress.h"
#include "platform/base/local_clock.h"
#include "platform/scene/node.h"
#include "support/game_fixture.h"

namespace {

class SharedState : public GameTest {
protected:
    void TearDown() override {
        // Takes the fixed day away, so that it does not carry over into the next test.
        eng::LocalClock::setFixed(std::nullopt);
        GameTest::TearDown();
    }
};

TEST_F(SharedState, UseCountStoresTheFirstDateOnceAndCountsEveryEntryAcrossARestart) {
    std::tm day{};
    day.tm_mday = 3;
    // tm_mon counts from 0 and tm_year from 1900, so 6 and 126 mean July 2026.
    day.tm_mon = 6;
    day.tm_year = 2026 - 1900;
    eng::LocalClock::setFixed(day);
    auto& store = eng::KeyValueStore::shared();
    game::countUse(game::kQuickQuiz);
    EXPECT_EQ(store.getString("dates3", "-"), "03-07-2026");
    EXPECT_EQ(store.getInt("jumlahPemakaian3", -1), 1);

    eng::ProcessState::restart();
    day.tm_mday = 4;
    eng::LocalClock::setFixed(day);
    // A day later the count goes from 1 to 2, but the stored date stays that of the first use.
    game::countUse(game::kQuickQuiz);
    EXPECT_EQ(store.getString("dates3", "-"), "03-07-2026");
    EXPECT_EQ(store.getInt("jumlahPemakaian3", -1), 2);
    EXPECT_EQ(CustomVar::jumlahPemakaian[3], 2);
}

TEST_F(SharedState, AUseCountAtTheLargestIntStaysThere) {
    auto& store = eng::KeyValueStore::shared();
    store.setInt("jumlahPemakaian4", std::numeric_limits<int>::max());
    // Adding one here would overflow an int, so the count stays at the limit.
    game::countUse(game::kShopping);
    EXPECT_EQ(store.getInt("jumlahPemakaian4", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(game::countedOnce(41), 42);
}

TEST_F(SharedState, ATrophyIsAwardedOnceEvenAfterARestart) {
    EXPECT_TRUE(game::awardTrophy(8));
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy8", 0), 1);
    EXPECT_FALSE(game::awardTrophy(8));
    eng::ProcessState::restart();
    // The static is 0 again, so the refusal that follows has to come from the stored value.
    EXPECT_EQ(CustomVar::statusTrophy[8], 0);
    EXPECT_FALSE(game::awardTrophy(8));
    EXPECT_FALSE(game::awardTrophy(13));
    EXPECT_FALSE(game::awardTrophy(-1));
}

TEST_F(SharedState, LabelFormats) {
    struct Case {
        int value, digits;
        std::optional<std::string> text;
    };
    // A value longer than its width is kept whole, as 10 at width 1, and 5 at width 5 gives no
    // text. The zeros go in front of a minus sign: -3 at width 3 gets the two zeros of a one-digit
    // number and ends up four characters long.
    const Case cases[] = {{7, 3, "007"},  {45, 3, "045"},   {1234, 4, "1234"}, {5, 5, std::nullopt},
                          {9, 2, "09"},   {10, 1, "10"},    {-3, 3, "00-3"},   {999, 4, "0999"}};
    for (const Case& c : cases) EXPECT_EQ(game::zeroPadded(c.value, c.digits), c.text) << c.value << "/" << c.digits;
    EXPECT_EQ(game::timerText(605), "10:05");
    EXPECT_EQ(game::timerText(59), "00:59");
    EXPECT_EQ(game::timerText(600), "10:00");
    EXPECT_EQ(game::timerText(70), "01:10");
}

TEST_F(SharedState, PlacementHelpersAndLanguage) {
    auto parent = eng::Node::create();
    parent->setContentSize({200, 100});
    parent->setPosition(400, 300);
    auto child = eng::Node::create();
    GlobalVar::addChildFromParent(child, parent, true);
    EXPECT_EQ(child->getPosition(), eng::Vec2(100, 50));
    auto other = eng::Node::create();
    other->setPosition(450, 320);
    // With false the child keeps its offset from the parent's position, plus half the parent's
    // size: 450 - 400 + 100 = 150 and 320 - 300 + 50 = 70.
    GlobalVar::addChildFromParent(other, parent, false);
    EXPECT_EQ(other->getPosition(), eng::Vec2(150, 70));

    auto n = eng::Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    // The node must not move on screen, so its position shifts to the new anchor point: 100 - 20 =
    // 80 and 100 - 10 = 90.
    GlobalVar::setAnchor(n, {0, 0});
    EXPECT_EQ(n->getPosition(), eng::Vec2(80, 90));

    EXPECT_EQ(GlobalVar::getLanguage(), GlobalVar::kLanguageIndonesian);
}

}  // namespace
