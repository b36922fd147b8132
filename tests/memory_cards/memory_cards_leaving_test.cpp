// Leaving the memory game: back and play again during a game, a single leave
// when several are asked for at once, and play again after a finished game
// into a second game that ends without the trophy.

#include <string>

#include "core/tarvo_audio.h"
#include "memory_cards_fixture.h"
#include "platform/base/engine_time.h"
#include "platform/store/key_value_store.h"

namespace {

using Screen = SceneBermain1TebakGambar;
constexpr const char* kTitleCall = "sfx/title_bermain_tebak_gambar";

class MemoryCardsLeavingTest : public MemoryCardsTest {
protected:
    enum class Press { Back, PlayAgain };
    // Calls the button callbacks directly. Two requests can then be made with no frame between
    // them, and play again can be asked for during a game, when its button has not come up yet.
    void press(Press button) {
        if (button == Press::Back) {
            screen->ButtonBackCallback(screen->buttonBack);
        } else {
            screen->ButtonLagiCallback(screen->buttonLagi);
        }
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // So that each case counts its uses from none.
    static void forgetUses() {
        // The count is held both in the store and in the CustomVar array. Both are reset so that
        // neither brings uses over from the previous case. The date in dates2 is left as it is.
        store().setInt("jumlahPemakaian2", 0);
        CustomVar::jumlahPemakaian[2] = 0;
    }
    // Either of two jingles may accompany a popup, so the sum counts popups whichever was played.
    static int trophyPopups() { return records::played("sfx/trophyBaru1") + records::played("sfx/trophyBaru2"); }
};

TEST_F(MemoryCardsLeavingTest, BackAndPlayAgainDuringAGameLeaveWithAnInterstitialAndPlayAgainCountsAnotherUse) {
    struct Case {
        Press press;
        const char* next;
        int uses;
    };
    // Opening the game counts one use. Back adds none, so 1 is expected; play again opens the game
    // anew and makes it 2.
    for (const Case& c : {Case{Press::Back, "ScenePilihBermain", 1}, Case{Press::PlayAgain, "SceneBermain1TebakGambar", 2}}) {
        SCOPED_TRACE(c.next);
        forgetUses();
        ASSERT_NE(openAndDeal(), nullptr);
        // With the game's own track playing, the checks below can tell a theme that goes on from
        // one that was stopped and replaced.
        TarvoAudio::playGameTheme(1);  // as the play selector left it
        // In the second round this is still the date stored in the first, since forgetUses()
        // resets only the count.
        const std::string firstUse = store().getString("dates2", "");
        ASSERT_FALSE(firstUse.empty());
        // Leaves a card turning, so the request arrives while freeze is 1.
        tapCard(0);
        ASSERT_EQ(screen->freeze, 1) << "the freeze flag does not hold a leave back";
        // Opening the game made its own host calls and sounds; from here both logs hold only what
        // the leave causes.
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        press(c.press);
        // Checked before any frame runs: the callback itself hides the pressed button.
        EXPECT_FALSE((c.press == Press::Back ? screen->buttonBack : screen->buttonLagi)->isVisible());
        game.runSeconds(0.5);
        ASSERT_NE(game.screenLayer(), nullptr);
        EXPECT_EQ(game.screenClassName(), c.next);
        // Comparing the whole list also proves that just one next screen was logged.
        EXPECT_EQ(screensLogged(), std::vector<std::string>{c.next});
        EXPECT_EQ(interstitialRequests(), 1u);
        expectLeavingSounds(c.press == Press::PlayAgain ? kTitleCall : nullptr);
        EXPECT_EQ(store().getInt("jumlahPemakaian2", 0), c.uses);
        EXPECT_EQ(store().getString("dates2", ""), firstUse) << "the date of the first use stays";
        if (c.press == Press::Back) {
            EXPECT_EQ(musicStops(), 1);
            EXPECT_EQ(music(), "sfx/theme.ogg");
        } else {
            EXPECT_EQ(musicStops(), 0) << "the game's theme goes on";
            EXPECT_EQ(music(), "sfx/gameplay1.ogg");
            // Read from the running game, because the fixture's pointer still names the screen
            // that was left. Both have the same class name, so the empty cards are what tells the
            // new one from the old, whose deal was already on the table.
            const auto* fresh = dynamic_cast<const Screen*>(game.screenLayer());
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(fresh->level, 1);
            EXPECT_TRUE(fresh->cards.empty()) << "dealt again after its opening";
            EXPECT_EQ(fresh->freeze, 1);
        }
    }
}

// Fault: a second leave request in the same frame built a second next screen.
TEST_F(MemoryCardsLeavingTest, TheFirstLeaveRequestWins) {
    struct Case {
        Press first, then;
        const char* next;
        int uses;
    };
    // Both orders are tried, so a rule that favoured one of the buttons would fail in one of the
    // two rounds.
    for (const Case& c : {Case{Press::PlayAgain, Press::Back, "SceneBermain1TebakGambar", 2},
                          Case{Press::Back, Press::PlayAgain, "ScenePilihBermain", 1}}) {
        SCOPED_TRACE(c.next);
        forgetUses();
        ASSERT_NE(openGame(), nullptr);
        game.runSeconds(1);
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        // Three requests with no frame run between the first two. Only the first may choose the
        // next screen; the second button and the back key find a leave already under way.
        press(c.first);
        press(c.then);
        game.key(eng::kKeyBack);
        game.runSeconds(0.5);
        ASSERT_NE(game.screenLayer(), nullptr);
        EXPECT_EQ(game.screenClassName(), c.next);
        EXPECT_EQ(screensLogged(), std::vector<std::string>{c.next}) << "one next screen";
        EXPECT_EQ(interstitialRequests(), 1u);
        // One touch sound means that the later requests were refused before they did anything, not
        // just before they built a screen.
        EXPECT_EQ(records::played("sfx/touch"), 1);
        EXPECT_EQ(store().getInt("jumlahPemakaian2", 0), c.uses);
    }
}

// The result has five stars whatever the misses, and trophy 2 comes only with
// the first finished game: the second one leaves no block on its buttons.
TEST_F(MemoryCardsLeavingTest, PlayAgainAfterAFinishedGameCountsAUseAndTheSecondFinishedGameShowsNoTrophy) {
    ASSERT_NE(openAndDeal(), nullptr);
    playToTheResult(Misses::None);
    ASSERT_EQ(screen->trophyShowing, 1);
    // Passes the 13.75 s for which the popup of the first finished game blocks the buttons, so
    // that the tap on play again is accepted.
    game.runSeconds(13.8);
    ASSERT_EQ(screen->trophyShowing, 0);
    EXPECT_EQ(trophyPopups(), 1);

    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    tapAt(centreOf(screen->buttonLagi));
    game.runSeconds(0.5);
    // The fixture's helpers work through this pointer, so it must be moved to the new screen
    // before the second game is played. The cast gives null if any other screen came up.
    screen = dynamic_cast<Screen*>(game.screenLayer());
    ASSERT_NE(screen, nullptr) << "a fresh memory game";
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"SceneBermain1TebakGambar"});
    EXPECT_EQ(interstitialRequests(), 1u);
    EXPECT_EQ(records::played(kTitleCall), 1);
    EXPECT_EQ(store().getInt("jumlahPemakaian2", 0), 2);
    EXPECT_EQ(screen->level, 1);

    playToTheResult(Misses::OnePerLevel);
    // One miss on each level gives one fail sound per level, which shows that the misses asked for
    // really took place before the stars are counted.
    EXPECT_EQ(records::played("sfx/fail"), Screen::kLastLevel);
    EXPECT_EQ(screen->trophyShowing, 0);
    // Still 1 from the first game. The stored value is what remains of the award, while
    // trophyShowing at 0 shows that nothing was awarded again.
    EXPECT_EQ(store().getInt("statusTrophy2", 0), 1);
    game.runSeconds(7.6);
    EXPECT_EQ(starsShown(), 5);
    // The log was cleared after the first game, so the popup of that game is not counted here.
    EXPECT_EQ(trophyPopups(), 0);
    EXPECT_EQ(music(), "sfx/theme.ogg");
    ASSERT_TRUE(screen->buttonBack->isVisible());
    EXPECT_TRUE(screen->buttonLagi->isVisible());

    eng::clearHostCallLog();
    // About 7.6 s after the end, a moment at which the first finished game would still have
    // refused this tap until 13.75 s.
    tapAt(centreOf(screen->buttonBack));
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
    EXPECT_EQ(interstitialRequests(), 1u);
}

}  // namespace
