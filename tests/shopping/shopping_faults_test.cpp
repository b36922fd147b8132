// The shopping screen where touches, leaves, stored counters or Pudo's
// listeners could go wrong: a second finger, a cancelled drag, two leave
// requests, counters at their limit or unreadable, Pudo after the end.

#include <limits>

#include "core/tarvo_audio.h"
#include "platform/store/key_value_store.h"
#include "shopping_fixture.h"

namespace {

// Puts the shopping screen through overlapping fingers, a cancelled drag, several leave requests
// in one frame, extreme stored counters and taps after the end, and checks that each has one
// effect or none. The fixture keeps the opened game in `screen`, so every test opens it first and
// then reads its flags, mainly dragging, freeze, ended and pudoBusy, between steps of simulated
// time. Sounds and host calls are counted from the last time their logs were cleared, which is why
// the clearing stands just before the action under test.
constexpr int kLargestInt = std::numeric_limits<int>::max();

TEST_F(ShoppingTest, ASecondFingerNeitherMovesNorDropsTheHeldItemNorStartsASecondDelivery) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Copied now because the last check runs after the delivery, when screen->order may already
    // name another item.
    const int order = screen->order;
    const eng::Vec2 held{400, 500};
    pressAt(Screen::panelAt(order), 0);
    moveTo(held, 0);
    // Cleared after the pick-up, so the zero counts below cover the second finger alone and the
    // later counts of one belong to the first finger's delivery.
    eng::AudioEngine::clearCallLog();

    // Uses a different item from the held one, so a second finger that took over the drag would
    // show in draggedItem as well as in the position.
    pressAt(Screen::panelAt(wrongItem()), 1);
    moveTo(kOnBasketBack, 1);
    releaseAt(kOnBasketBack, 1);
    EXPECT_EQ(screen->dragPicture->getPosition(), held);
    EXPECT_EQ(screen->dragging, 1);
    EXPECT_EQ(screen->draggedItem, order);
    // A drop would have locked the screen, so 0 shows that the second finger's release was not
    // taken for one.
    EXPECT_EQ(screen->freeze, 0);
    EXPECT_EQ(played("sfx/drag") + played("sfx/cekluk"), 0);

    // The finger that took it delivers it, once.
    moveTo(kOnBasketBack, 0);
    releaseAt(kOnBasketBack, 0);
    ASSERT_TRUE(game.runUntil([this] { return screen->dragging == 0; }, 60 * 6));
    // Leaves time for a second delivery to show itself before the counts are read.
    game.runSeconds(1);
    EXPECT_EQ(screen->deliveries, 1);
    EXPECT_EQ(played("sfx/drag"), 1);
    EXPECT_EQ(played("sfx/drop"), 1);
    EXPECT_EQ(played("sfx/cringMed"), 1);
    EXPECT_EQ(picturesShown(Screen::pictureOf(order)), 1) << "one item in the basket";
}

TEST_F(ShoppingTest, ACancelledDragOverTheBasketFliesTheItemBackAndDeliversNothing) {
    ASSERT_NE(openAndSettle(), nullptr);
    const int order = screen->order;
    pressAt(Screen::panelAt(order));
    moveTo(kOnBasketBack);
    eng::AudioEngine::clearCallLog();
    // Cancelled on the very point where a release would deliver the item, so only the kind of
    // touch event makes the difference.
    touch(eng::EventDispatcher::TouchPhase::Cancelled, kOnBasketBack);
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(playedEither("sfx/pudo_no"), 0) << "nothing was dropped on the basket";
    // Long enough for the flight back to end, after which the screen must be unlocked and the
    // hidden picture back at its panel.
    game.runSeconds(0.85);
    EXPECT_EQ(screen->dragging, 0);
    EXPECT_EQ(screen->freeze, 0);
    EXPECT_FALSE(screen->dragPicture->isVisible());
    EXPECT_EQ(screen->dragPicture->getPosition(), Screen::panelAt(order));
    // Waits on so that a delivery wrongly started by the cancel would reach its sounds and its
    // count.
    game.runSeconds(3);
    EXPECT_EQ(screen->deliveries, 0);
    EXPECT_EQ(screen->order, order);
    EXPECT_EQ(played("sfx/drop") + played("sfx/cringMed"), 0);
}

TEST_F(ShoppingTest, TwoLeaveRequestsInOneFrameBuildOneNextScreen) {
    struct Case {
        const char* what;
        bool atTheResult;
        const char* nextScreen;
        int usesAfter;
    };
    // Each opening of the shopping screen counts one use. Leaving for the selector therefore ends
    // at 1, and playing again ends at 2; a second screen built unseen would make it 3.
    const Case cases[] = {
        {"back button and back key in a game", false, "ScenePilihBermain", 1},
        {"play again, back button and back key at the result", true, "SceneBermain3BelanjaSayur", 2},
    };
    // A game counted before, with its trophy: the result shows no popup.
    eng::KeyValueStore::shared().setInt("syarat1", 1);
    eng::KeyValueStore::shared().setInt("statusTrophy7", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::KeyValueStore::shared().setInt("jumlahPemakaian4", 0);
        // The use counter lives in the store and in memory, so both are reset and the second row
        // does not start from the first row's count.
        CustomVar::jumlahPemakaian[4] = 0;
        ASSERT_NE(openAndSettle(), nullptr);
        if (c.atTheResult) {
            finishGame();
            game.runSeconds(7.6);
        }
        eng::AudioEngine::clearCallLog();
        eng::clearHostCallLog();
        const size_t transitionsBefore = transitions();
        // The callbacks run back to back with no frame between them, and the key follows in the
        // next step. The first request has to win, so play again must come first for the second
        // row to expect the shopping screen.
        if (c.atTheResult) screen->ButtonLagiCallback(screen->buttonLagi);
        screen->ButtonBackCallback(screen->buttonBack);
        game.key(eng::kKeyBack);
        game.step();
        tapAt(screen->buttonBack->getPosition());  // during the fade
        game.runSeconds(0.4);
        EXPECT_EQ(transitions(), transitionsBefore + 1);
        EXPECT_EQ(interstitialRequests(), 1u);
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(played("sfx/title_bermain_menebak_buah"), c.atTheResult ? 1 : 0);
        // Counts screens that were built, even ones not shown, which the name of the final screen
        // alone would not reveal.
        EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 1);
        EXPECT_EQ(game.screenClassName(), c.nextScreen);
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("jumlahPemakaian4", 0), c.usesAfter);
    }
}

TEST_F(ShoppingTest, CountersAtTheLargestIntStayThereAndUnreadableOnesCountFromZero) {
    struct Case {
        const char* what;
        eng::StoreValue uses;
        eng::StoreValue games;
        int usesAfter;
        int gamesAfter;
        int trophyShown;
    };
    // Adding one to the largest int would overflow, so that row must stay where it is. Text cannot
    // be read as a number, so it counts as 0 and one more gives 1.
    const Case cases[] = {
        {"both at the largest int", eng::StoreValue::integer(kLargestInt), eng::StoreValue::integer(kLargestInt),
         kLargestInt, kLargestInt, 7},
        {"both stored as text", eng::StoreValue::text("banyak"), eng::StoreValue::text("lima"), 1, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(eng::KeyValueStore::shared().preset({{"jumlahPemakaian4", c.uses}, {"syarat1", c.games}}));
        CustomVar::jumlahPemakaian[4] = 0;
        // The first row earns this trophy, so without the reset the second row would find it
        // already won and the popup check could fail.
        CustomVar::statusTrophy[7] = 0;
        ASSERT_NE(openAndSettle(), nullptr);
        auto& store = eng::KeyValueStore::shared();
        // The use is counted on opening, while the finished game is counted only at the end. The
        // default of -1 keeps a missing key from passing for a real count.
        EXPECT_EQ(store.getInt("jumlahPemakaian4", -1), c.usesAfter);
        finishGame();
        EXPECT_EQ(store.getInt("syarat1", -1), c.gamesAfter);
        EXPECT_EQ(CustomVar::syaratTrophy[1], c.gamesAfter);
        game.runSeconds(7.1);
        EXPECT_EQ(trophyPopupsShown(c.trophyShown), 1);
    }
}

// The tenth delivery's happy Pudo, or a tap just before the end, leaves a
// listener that would clear Pudo's busy flag during the result.
TEST_F(ShoppingTest, PudoTakesNoTapOnceTheGameHasEndedEvenWhenAReactionEndsDuringTheResult) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Nine deliveries are set as made and the tenth is played by hand, not through finishGame(),
    // because the tap has to fall between Pudo's reaction and the end.
    screen->deliveries = Screen::kDeliveriesPerGame - 1;
    dragItem(screen->order, kOnBasketBack);
    ASSERT_TRUE(game.runUntil([this] { return screen->deliveries == Screen::kDeliveriesPerGame; }, 60 * 2));
    // Waits for busy to go up before waiting for it to go down; otherwise the second wait would be
    // met at once by the 0 from before the reaction.
    ASSERT_TRUE(game.runUntil([this] { return screen->pudoBusy == 1; }, 60 * 1)) << "Pudo is happy";
    ASSERT_TRUE(game.runUntil([this] { return screen->pudoBusy == 0; }, 60 * 3)) << "and done";
    eng::AudioEngine::clearCallLog();
    tapAt(kOnPudo);  // its idle starts after the end
    // Makes sure that a reaction really is under way when the game ends, since the rest of the
    // test depends on it finishing during the result.
    ASSERT_EQ(played("sfx/pudo_hmm"), 1);
    ASSERT_TRUE(game.runUntil([this] { return screen->ended == 1; }, 60 * 3));
    game.runSeconds(1.5);
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurIdle");
    // Pudo looks idle but must still count as busy: the flag has to outlast the reaction's end, as
    // it is what turns the taps away.
    EXPECT_EQ(screen->pudoBusy, 1);
    // The waits add up, so the taps fall about 1.5, 4.5 and 10.5 s after the end.
    for (double wait : {0.0, 3.0, 6.0}) {
        game.runSeconds(wait);
        tapAt(kOnPudo);
    }
    // Still the one sound from the tap before the end.
    EXPECT_EQ(played("sfx/pudo_hmm"), 1);
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurIdle");
}

}  // namespace
