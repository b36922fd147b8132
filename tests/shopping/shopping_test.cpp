// The shopping screen on the simulated clock: the opening, the orders, a
// game of ten deliveries to the result, drops that fly back, Pudo, leaving.

#include <array>
#include <vector>

#include "core/tarvo_audio.h"
#include "platform/store/key_value_store.h"
#include "shopping_fixture.h"

namespace {

// Drives the shopping screen on a simulated clock and checks it through its own fields, the sound
// log, the recorded host calls and the key-value store. A test gets a screen from open() while it
// is still frozen, or from openAndSettle() where it goes on to drag items. A delivery is a press
// on a panel, a move and a release; freeze, dragging and deliveries then tell how far it has got.
// Most timed steps are bracketed by a check shortly before and another shortly after. The store
// and the logs outlive a single screen, so a log is cleared wherever a count has to start from
// zero.
TEST_F(ShoppingTest, OpensFrozenCountsTheUseAndPopsTheFirstOrderWithTheHintAbove) {
    ASSERT_NE(open(), nullptr);
    auto& store = eng::KeyValueStore::shared();
    EXPECT_EQ(store.getInt("jumlahPemakaian4", 0), 1);
    EXPECT_FALSE(store.getString("dates4", "").empty());
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(71.0f - CustomVar::jarakX, 707));
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_FALSE(screen->balloon->isVisible());
    for (const eng::Sprite* panel : screen->panels) EXPECT_EQ(panel->getOpacity(), 0);

    // Frozen: a press on a panel takes nothing.
    pressAt(Screen::panelAt(0));
    // A refused item keeps dragging at 1 while it flies home for 0.8 s, so a 0 straight after the
    // release means that the press was never accepted.
    releaseAt(Screen::panelAt(0));
    EXPECT_EQ(screen->dragging, 0);

    game.runSeconds(1.4);
    EXPECT_FALSE(screen->hint->isVisible());
    EXPECT_EQ(played("sfx/quest_ayo_belanja_sayur"), 0);
    // 1.55 s in total. With the check at 1.4 s this pins the hint and its sound to a window of
    // 0.15 s.
    game.runSeconds(0.15);
    EXPECT_TRUE(screen->hint->isVisible());
    EXPECT_EQ(screen->hint->getOpacity(), 210);
    EXPECT_EQ(played("sfx/quest_ayo_belanja_sayur"), 1);
    game.runSeconds(0.35);  // 1.9 s: the order has popped
    EXPECT_TRUE(screen->balloon->isVisible());
    EXPECT_EQ(screen->balloonItem->getPictureName(), Screen::pictureOf(screen->order));
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.55);  // 2.45 s
    EXPECT_EQ(screen->freeze, 1);
    // 2.6 s in total, so the screen has to come free between 2.45 s and 2.6 s. Changing one of the
    // waits above shifts every later moment in this test.
    game.runSeconds(0.15);
    EXPECT_EQ(screen->freeze, 0) << "free 0.7 s after the order";
    EXPECT_FLOAT_EQ(screen->balloonItem->getScale(), 1);
}

// Goes through each delivery by press, move and release instead of calling deliverOrder(), because
// the checks sit between the stages. After the tenth it follows the end of the game, where the
// back button, the play again button and the music return at their own times, and then starts a
// new game.
TEST_F(ShoppingTest, TenRightDeliveriesPileUpInTheBasketAndEndWithFiveStarsTheTrophyAndTheButtonsAtTheirTimes) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Music has to be playing before the game ends, or the later check that it has stopped would
    // prove nothing.
    TarvoAudio::playGameTheme(3);
    for (int n = 1; n <= Screen::kDeliveriesPerGame; ++n) {
        // Cleared in every round, so each sound count below belongs to one delivery and is
        // compared with 1, not with n.
        eng::AudioEngine::clearCallLog();
        // Kept aside because the screen moves on to the next order before the round is over; the
        // sound, the picture and the comparison with the new order all need the old one.
        const int item = screen->order;
        pressAt(Screen::panelAt(item));
        EXPECT_EQ(played("sfx/cekluk"), 1);
        EXPECT_EQ(screen->dragPicture->getPictureName(), Screen::pictureOf(item));
        ASSERT_EQ(screen->dragPicture->getChildrenCount(), 1u) << "the trail";
        const eng::Node* trail = screen->dragPicture->getChildren().front();
        // In the picture's own points, whatever the margin (less than a point off
        // where the frame's width is not a whole number of points).
        EXPECT_NEAR(trail->getPosition().x, 22, 1);
        EXPECT_FLOAT_EQ(trail->getPosition().y, 29);
        EXPECT_EQ(trail->getLocalZOrder(), -1);
        moveTo(kOnBasketFront);
        EXPECT_EQ(screen->dragPicture->getPosition(), kOnBasketFront);
        releaseAt(kOnBasketFront);
        EXPECT_EQ(screen->freeze, 1);
        EXPECT_EQ(played("sfx/drag"), 1);
        EXPECT_FALSE(screen->hint->isVisible()) << "gone for good with the first delivery";
        // The waits in this round add up from the release: landed by 0.85 s, counted by 1.05 s,
        // name said and Pudo happy by 1.7 s.
        game.runSeconds(0.85);
        EXPECT_EQ(played("sfx/drop"), 1);
        // The landing point is checked against a box 48 points wide and 8 high, so items need not
        // all land on one spot.
        const eng::Vec2 landed = screen->dragPicture->getPosition();
        EXPECT_TRUE(landed.x >= 115 && landed.x <= 163 && landed.y >= 222 && landed.y <= 230)
            << landed.x << ", " << landed.y;
        EXPECT_EQ(screen->dragPicture->getLocalZOrder(), 1) << "sunk behind the basket front";
        game.runSeconds(0.2);  // benar
        EXPECT_EQ(screen->deliveries, n);
        EXPECT_EQ(played("sfx/cringMed"), 1);
        // The same picture lies at z 1 when it lands and at z 3 once the delivery counts, so each
        // check holds only at its own moment.
        EXPECT_EQ(screen->dragPicture->getLocalZOrder(), 3);
        game.runSeconds(0.65);  // Pudo is happy 0.6 s after benar, the name was said at 0.2 s
        EXPECT_EQ(played("sfx/" + screen->sounds[item]), 1);
        EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurBenar");
        // Waits for the state instead of a fixed time, for at most 240 frames, which is four
        // seconds at 60 frames a second.
        ASSERT_TRUE(game.runUntil([this] { return screen->dragging == 0; }, 60 * 4));
        // Nothing is ordered after the tenth delivery and the screen stays frozen, so waiting for
        // it to come free would fail in the last round.
        if (n < Screen::kDeliveriesPerGame) {
            EXPECT_NE(screen->order, item);
            ASSERT_TRUE(untilFree());
        }
    }
    // Ten items lie in the basket, each its own sprite at z 0.
    int delivered = 0;
    for (const eng::Node* node : screen->getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        // The cast gives null for children that are not sprites. The drag picture is left out
        // because it is the one that moves, not one left in the basket; rfind with position 0
        // tests whether the name starts with the prefix.
        delivered += sprite != nullptr && sprite != screen->dragPicture && node->getLocalZOrder() == 0 &&
                     sprite->getPictureName().rfind("SceneBermain3BelanjaSayur/Buah", 0) == 0;
    }
    EXPECT_EQ(delivered, Screen::kDeliveriesPerGame);

    // The end: five stars at once, the game counted, trophy 7, the music stopped.
    EXPECT_EQ(screen->ended, 1);
    EXPECT_EQ(played("sfx/cringEnd"), 1);
    // The default of -1 differs from the expected 1, so a missing key fails here.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("syarat1", -1), 1);
    EXPECT_EQ(CustomVar::syaratTrophy[1], 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy7", 0), 1);
    // One finished game is too few: trophy 8 comes when the count reaches 5.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy8", 0), 0);
    EXPECT_EQ(screen->trophyShowing, 1);
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(screen->buttonBack->isVisible());
    EXPECT_EQ(screen->buttonBack->getOpacity(), 0);

    // Times from here run from the frame in which the tenth drag ended. The back button has to
    // appear between 6.45 s and 6.55 s, the play again button between 6.55 s and 7.05 s.
    game.runSeconds(6.45);
    EXPECT_FALSE(screen->buttonBack->isVisible());
    game.runSeconds(0.1);  // 6.55 s
    EXPECT_TRUE(screen->buttonBack->isVisible());
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_EQ(picturesShown("SceneTropi/TropiMenyelesaikanPermainan3BelanjaSayurDenganNilaiSempurna.png"), 0);
    game.runSeconds(0.5);  // 7.05 s
    EXPECT_TRUE(screen->buttonLagi->isVisible());
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    EXPECT_EQ(picturesShown("SceneTropi/TropiMenyelesaikanPermainan3BelanjaSayurDenganNilaiSempurna.png"), 1);
    // Visible does not yet mean fully faded in, so the opacities are read a second later, at 8.05
    // s.
    game.runSeconds(1);
    EXPECT_EQ(screen->buttonBack->getOpacity(), 255);
    EXPECT_EQ(screen->buttonLagi->getOpacity(), 255);

    // Blocked while the popup shows (until 13.75 s), then play again builds a fresh game.
    const size_t transitionsBefore = transitions();
    game.key(eng::kKeyBack);
    game.step();
    tapAt(screen->buttonLagi->getPosition());
    // 8.05 s and the few frames of the key and the tap, plus 5.5 s, is just short of the popup's
    // end. Had either request got through, the transition count would have changed by now.
    game.runSeconds(5.5);  // 13.6 s
    EXPECT_EQ(game.screenClassName(), "SceneBermain3BelanjaSayur");
    EXPECT_EQ(transitions(), transitionsBefore);
    EXPECT_EQ(screen->trophyShowing, 1);
    game.runSeconds(0.2);
    EXPECT_EQ(screen->trophyShowing, 0);
    // Both logs are emptied so that the sounds and the ad request counted next can only come from
    // this tap.
    eng::AudioEngine::clearCallLog();
    eng::clearHostCallLog();
    tapAt(screen->buttonLagi->getPosition());
    game.step();
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_EQ(played("sfx/title_bermain_menebak_buah"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(interstitialRequests(), 1u);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg") << "the music goes on";
    game.runSeconds(0.3);
    // Play again opens a screen of the same class, so the class name cannot tell the two apart.
    // The address, the delivery count of 0 and the second counted use do.
    auto* again = dynamic_cast<Screen*>(game.screenLayer());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen);
    EXPECT_EQ(again->deliveries, 0);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("jumlahPemakaian4", 0), 2);
}

// The cases run one after another on the same screen. That works because each refused drop has to
// leave things as it found them: the same order, nothing dragged, nothing delivered and the screen
// free again.
TEST_F(ShoppingTest, AWrongItemOrADropAwayFromTheBasketFliesBackToItsPanelAndDeliversNothing) {
    struct Case {
        const char* what;
        bool ordered;
        eng::Vec2 at;
        // True only when both hold: the item is wrong and it lands on the basket. A wrong item
        // dropped elsewhere gets no reaction from Pudo.
        bool pudoUnhappy;
    };
    const Case cases[] = {
        {"a wrong item on the basket back", false, kOnBasketBack, true},
        {"a wrong item on the basket front", false, kOnBasketFront, true},
        {"the ordered item away from the basket", true, kAwayFromEverything, false},
        {"a wrong item away from the basket", false, kAwayFromEverything, false},
        {"the ordered item on Pudo, above the basket", true, kOnPudo, false},
    };
    ASSERT_NE(openAndSettle(), nullptr);
    const int order = screen->order;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::AudioEngine::clearCallLog();
        const int item = c.ordered ? order : wrongItem();
        dragItem(item, c.at);
        EXPECT_EQ(screen->freeze, 1);
        EXPECT_EQ(played("sfx/drag"), 1);
        EXPECT_EQ(playedEither("sfx/pudo_no"), c.pudoUnhappy ? 1 : 0);
        if (c.pudoUnhappy) {
            EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurSalah");
        }
        // 0.75 s and then 0.1 s more bracket the end of the flight at 0.8 s.
        game.runSeconds(0.75);
        EXPECT_EQ(screen->dragging, 1) << "still on its way home";
        EXPECT_EQ(screen->freeze, 1);
        game.runSeconds(0.1);
        EXPECT_EQ(screen->dragging, 0);
        EXPECT_EQ(screen->freeze, 0) << "free 0.8 s after the release";
        EXPECT_FALSE(screen->dragPicture->isVisible());
        EXPECT_EQ(screen->dragPicture->getPosition(), Screen::panelAt(item));
        EXPECT_EQ(screen->dragPicture->getChildrenCount(), 0u) << "the trail is gone";
        EXPECT_EQ(screen->deliveries, 0);
        EXPECT_EQ(screen->order, order) << "the same order stays";
        EXPECT_EQ(played("sfx/drop") + played("sfx/cringMed"), 0);
        // The hint goes with the first right delivery, so a drop that flies back has to leave it
        // showing.
        EXPECT_TRUE(screen->hint->isVisible());
        game.runSeconds(0.45);  // the shrink ends 0.8 s after the release
        EXPECT_FLOAT_EQ(screen->dragPicture->getScale(), 0);
    }
}

TEST_F(ShoppingTest, NoOrderRepeatsThePreviousOneOverALongSeededRunAndEveryItemIsOrdered) {
    ASSERT_NE(openAndSettle(), nullptr);
    // A fixed seed gives the same 3000 draws in every run, so a failure can be repeated.
    eng::Random::seed(20270103);
    std::array<int, Screen::kItems> times{};
    // Starts from the order the opening made, so the first generated order is compared with a real
    // predecessor too.
    int previous = screen->order;
    for (int n = 0; n < 3000; ++n) {
        screen->generateSoal();
        ASSERT_GE(screen->order, 0);
        ASSERT_LT(screen->order, Screen::kItems);
        ASSERT_NE(screen->order, previous) << "order " << n;
        EXPECT_EQ(screen->previousOrder, screen->order);
        ++times[static_cast<size_t>(screen->order)];
        previous = screen->order;
    }
    // Draws run from 0 to 11, so an even spread gives 3000 / 12 = 250 orders an item; 150 leaves
    // room for chance but still catches an item that is rarely or never drawn.
    for (int i = 0; i < Screen::kItems; ++i) EXPECT_GT(times[static_cast<size_t>(i)], 150) << "item " << i;

    // The first order takes whatever is drawn, either end of the range included;
    // a later one draws again while it equals the previous order.
    screen->previousOrder = Screen::kNoOrder;
    eng::Random::scriptInts({11});
    screen->generateSoal();
    EXPECT_EQ(screen->order, 11);
    // Cleared after the first scripted order, so the log holds only the draws of the next one.
    eng::Random::clearDrawLog();
    // The previous order is now 11: the first two draws equal it and are thrown away, and the 0 is
    // taken. That makes three draws for one order.
    eng::Random::scriptInts({11, 11, 0});
    screen->generateSoal();
    EXPECT_EQ(screen->order, 0);
    const std::vector<eng::Random::Draw> draws = eng::Random::drawLog();
    ASSERT_EQ(draws.size(), 3u);
    for (const eng::Random::Draw& draw : draws) {
        EXPECT_EQ(draw.low, 0);
        EXPECT_EQ(draw.high, 11);
    }
    EXPECT_TRUE(eng::Random::scriptViolations().empty());
}

TEST_F(ShoppingTest, TheTenthDeliveryEndsTheGameWithWrongDropsBetweenAndNoMoreOrdersFollow) {
    ASSERT_NE(openAndSettle(), nullptr);
    for (int n = 1; n <= Screen::kDeliveriesPerGame; ++n) {
        // A wrong drop comes before deliveries 3, 6 and 9. Before the third, for example, the
        // count has to stay at 2.
        if (n % 3 == 0) {
            dragItem(wrongItem(), kOnBasketBack);
            ASSERT_TRUE(untilFree());
            EXPECT_EQ(screen->deliveries, n - 1);
        }
        deliverOrder();
        EXPECT_EQ(screen->deliveries, n);
    }
    EXPECT_EQ(screen->ended, 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("syarat1", 0), 1);
    game.runSeconds(10);
    EXPECT_EQ(screen->deliveries, Screen::kDeliveriesPerGame);
    EXPECT_FLOAT_EQ(screen->balloon->getScale(), 0) << "no order after the tenth";
    EXPECT_EQ(screen->freeze, 1);
    // Frozen for good: a panel takes nothing.
    pressAt(Screen::panelAt(0));
    releaseAt(kOnBasketBack);
    EXPECT_EQ(screen->dragging, 0);
}

// Finished games are counted under "syarat1" from what is stored; the new
// count decides the trophy.
TEST_F(ShoppingTest, AFinishedGameCountsItselfAndTheNewCountDecidesTheTrophy) {
    struct Case {
        const char* what;
        int gamesBefore;  // -1: nothing stored (first case only)
        bool firstEarned;
        bool fifthEarned;
        int gamesAfter;
        int trophy;  // -1: none
    };
    // At a count of 5 trophy 8 comes alone, even if trophy 7 was never earned; at 6 a missing
    // trophy 7 is made up for. No row gives two trophies for one game.
    const Case cases[] = {
        {"the first game", -1, false, false, 1, 7},
        {"the second game", 1, true, false, 2, -1},
        {"the fifth game", 4, true, false, 5, 8},
        {"the fifth game, the first trophy not earned", 4, false, false, 5, 8},
        {"the fifth game, its trophy earned", 4, true, true, 5, -1},
        {"the sixth game", 5, true, true, 6, -1},
        {"the sixth game, the first trophy not earned", 5, false, true, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& store = eng::KeyValueStore::shared();
        // Without this write the key would keep the count left by the row before, which is why -1
        // works only in the first row.
        if (c.gamesBefore >= 0) store.setInt("syarat1", c.gamesBefore);  // else the fresh store's nothing
        store.setInt("statusTrophy7", c.firstEarned ? 1 : 0);
        store.setInt("statusTrophy8", c.fifthEarned ? 1 : 0);
        // These values are static and outlast a screen, so the row before would leak into this
        // one. They are zeroed even in rows where a trophy is already earned, so it is the stored
        // status that has to hold the popup back.
        CustomVar::statusTrophy[7] = CustomVar::statusTrophy[8] = 0;
        ASSERT_NE(openAndSettle(), nullptr);
        finishGame();
        EXPECT_EQ(store.getInt("syarat1", -1), c.gamesAfter);
        EXPECT_EQ(CustomVar::syaratTrophy[1], c.gamesAfter);
        EXPECT_EQ(store.getInt("statusTrophy7", 0), c.firstEarned || c.trophy == 7 ? 1 : 0);
        EXPECT_EQ(store.getInt("statusTrophy8", 0), c.fifthEarned || c.trophy == 8 ? 1 : 0);
        EXPECT_EQ(screen->trophyShowing, c.trophy >= 0 ? 1 : 0);
        // Just past 7.05 s, by which time the buttons are back and a trophy's popup shows.
        game.runSeconds(7.1);
        EXPECT_EQ(trophyPopupsShown(7), c.trophy == 7 ? 1 : 0);
        EXPECT_EQ(trophyPopupsShown(8), c.trophy == 8 ? 1 : 0);
        // Without a popup the back button works as soon as it is back.
        tapAt(screen->buttonBack->getPosition());
        game.runSeconds(0.3);
        // One tap, two outcomes: with a trophy the popup still blocks the button at this time and
        // the screen stays; without one it leads to the play selector.
        EXPECT_EQ(game.screenClassName(), c.trophy >= 0 ? "SceneBermain3BelanjaSayur" : "ScenePilihBermain");
    }
}

// Unlike the table of cases, this sets nothing by hand: the count and the trophies carry over from
// game to game through the store. A sixth round shows that trophy 8 does not come again after the
// fifth.
TEST_F(ShoppingTest, FiveGamesInARowThroughPlayAgainShowEachTrophyOnce) {
    ASSERT_NE(openAndSettle(), nullptr);
    std::vector<int> popupsOfFirst, popupsOfFifth;
    for (int gameNumber = 1; gameNumber <= 6; ++gameNumber) {
        SCOPED_TRACE(gameNumber);
        finishGame();
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("syarat1", 0), gameNumber);
        game.runSeconds(7.1);
        popupsOfFirst.push_back(trophyPopupsShown(7));
        popupsOfFifth.push_back(trophyPopupsShown(8));
        // Play again is refused while a popup shows. Rounds without a trophy pass at once; in the
        // others about 6.65 s are left (13.75 - 7.1), within the limit of 8 s.
        ASSERT_TRUE(game.runUntil([this] { return screen->trophyShowing == 0; }, 60 * 8));
        tapAt(screen->buttonLagi->getPosition());
        game.runSeconds(0.3);
        // Play again has built a new layer, so the pointer has to be renewed before anything reads
        // the screen again, the waiting lambda above included.
        screen = dynamic_cast<Screen*>(game.screenLayer());
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->deliveries, 0);
        game.runSeconds(kOpening);
        ASSERT_TRUE(untilFree());
    }
    EXPECT_EQ(popupsOfFirst, (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(popupsOfFifth, (std::vector<int>{0, 0, 0, 0, 1, 0}));
    // One use for the first opening and one for each of the six replays.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("jumlahPemakaian4", 0), 7);
}

TEST_F(ShoppingTest, PudoAnswersATapEvenWhileFrozenIgnoresTapsDuringAReactionAndAWrongDropInterruptsIt) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(0.5);  // frozen: the opening
    tapAt(kOnPudo);
    EXPECT_EQ(played("sfx/pudo_hmm"), 1);
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurKlik");
    EXPECT_EQ(screen->pudoBusy, 1);
    game.runSeconds(0.5);
    tapAt(kOnPudo);
    EXPECT_EQ(played("sfx/pudo_hmm"), 1) << "busy";
    game.runSeconds(0.75);  // the 1.2 s tap animation is over: idle again
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurIdle");
    EXPECT_EQ(screen->pudoBusy, 0);
    // The log is not cleared in this test, so the counts add up: 1 for the first tap, still 1 for
    // the ignored one, 2 here and 3 further down.
    tapAt(kOnPudo);
    EXPECT_EQ(played("sfx/pudo_hmm"), 2);

    ASSERT_TRUE(untilFree());
    // Coming free and Pudo being idle are separate states: he can still be busy with a tap when
    // the screen opens up, and the next tap would then be ignored.
    ASSERT_TRUE(game.runUntil([this] { return screen->pudoBusy == 0; }, 60 * 2));
    tapAt(kOnPudo);
    EXPECT_EQ(played("sfx/pudo_hmm"), 3);
    EXPECT_EQ(screen->dragging, 0) << "a tap on Pudo takes no item";
    // Dropped while the reaction to the tap is still running. A second tap would be ignored at
    // this point, but a wrong drop has to replace the animation at once.
    dragItem(wrongItem(), kOnBasketFront);
    EXPECT_EQ(playedEither("sfx/pudo_no"), 1);
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurSalah");
    ASSERT_TRUE(game.runUntil([this] { return screen->pudoBusy == 0; }, 60 * 3));
    EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurIdle");
}

TEST_F(ShoppingTest, BackInTheMiddleOfAGameGoesToThePlaySelectorAndCountsNoGame) {
    enum class Way { Button, Key };
    for (Way way : {Way::Button, Way::Key}) {
        SCOPED_TRACE(way == Way::Button ? "the back button" : "the back key");
        ASSERT_NE(openAndSettle(), nullptr);
        TarvoAudio::playGameTheme(3);
        deliverOrder();
        // The order has already moved on after the delivery above, so this drags the second right
        // item.
        dragItem(screen->order, kOnBasketBack);  // frozen in the flight: back still works
        eng::AudioEngine::clearCallLog();
        eng::clearHostCallLog();
        // transitions() is a running total, so leaving is checked as a difference of exactly one.
        const size_t transitionsBefore = transitions();
        if (way == Way::Button) {
            tapAt(screen->buttonBack->getPosition());
        } else {
            game.key(eng::kKeyBack);
        }
        game.step();
        EXPECT_FALSE(screen->buttonBack->isVisible());
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(interstitialRequests(), 1u);
        EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
        EXPECT_EQ(transitions(), transitionsBefore + 1);
        game.runSeconds(0.3);
        EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
        EXPECT_EQ(played("sfx/cringMed"), 0) << "the delivery under way was dropped with the screen";
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("syarat1", 0), 0);
    }
}

TEST_F(ShoppingTest, TheNativeAdBoardOpensTheAdEvenWhileTheScreenIsFrozen) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(1);  // the opening: frozen, the board has grown
    // A precondition of the test: if the screen were already free, the tap below would not show
    // that the board answers while frozen.
    ASSERT_EQ(screen->freeze, 1);
    // Worked out once the board has grown, and used again after the screen comes free.
    const eng::Vec2 onBoard = centreOf(screen->nativeAdBoard().board);
    tapAt(onBoard);
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size(), 1u) << "the offline ad";
    ASSERT_TRUE(untilFree());
    tapAt(onBoard);
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size(), 2u);
    EXPECT_EQ(screen->dragging, 0);
}

}  // namespace
