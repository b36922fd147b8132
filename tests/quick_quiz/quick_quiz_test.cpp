// The quick quiz on the simulated clock: the opening, a question, the
// answers, the trumpet, the end with its stars, score and trophy, and leaving.

#include <set>

#include "quick_quiz_fixture.h"
#include "core/tarvo_audio.h"
#include "platform/system/url_opener.h"
#include "screens/scene_pilih_bermain.h"

namespace {

TEST_F(QuickQuizTest, OpensFrozenAsksTheFirstQuestionAtSixSecondsAndShowsThreeDifferentChoices) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    // The quiz counts its use and stores the date on opening, under index 3, before anything has
    // been answered.
    EXPECT_EQ(store().getInt("jumlahPemakaian3", 0), 1);
    EXPECT_FALSE(store().getString("dates3", "").empty());
    EXPECT_EQ(screen->rightLabel->getString(), "0");
    // Adding jarakX moves the counter towards the right edge of the window, and subtracting it
    // moves the back button towards the left edge, so both follow the width of the frame.
    EXPECT_EQ(screen->wrongLabel->getPosition(), eng::Vec2(922.0f + CustomVar::jarakX, 701));
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(70.0f - CustomVar::jarakX, 715));
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    for (const eng::SkeletonAnimation* slot : screen->slots) EXPECT_FLOAT_EQ(slot->getScale(), 0);

    // Frozen: a tap on the trumpet before the choices appear does nothing.
    game.runSeconds(1.0);
    tapAt(centreOf(screen->trumpetPanel));
    game.step();
    EXPECT_EQ(screen->trumpetHeld, 0);
    EXPECT_EQ(nameCalls(), 0);

    // The numbers must be queued before the question is drawn at 6 s. They are used in order,
    // first for the answer and then for the prompt.
    eng::Random::scriptInts({4, 2});  // the answer Cabai, the second prompt
    game.runSeconds(5.1);             // 6.1 s
    EXPECT_EQ(records::timesOf("sfx/quest_dengarkan_soalnya", openedAt).size(), 1u);
    EXPECT_NEAR(records::timesOf("sfx/quest_dengarkan_soalnya", openedAt)[0], 2.0, 0.05);
    ASSERT_EQ(records::timesOf("sfx/quest_dapatkah_mengenali_gambar", openedAt).size(), 1u);
    EXPECT_NEAR(records::timesOf("sfx/quest_dapatkah_mengenali_gambar", openedAt)[0], 6.0, 0.05);
    EXPECT_EQ(screen->answer, 4);

    // This second script must be queued after the question has used the first and before the
    // choices are built at 9.25 s. The refused draws are part of it: 4 equals the answer and the
    // second 7 is already shown, which leaves the tags 7, 4 and 9 from slot 0 to slot 2.
    eng::Random::scriptInts({1, 4, 7, 7, 9});  // answer in slot 1; distractors 4 (redrawn), 7, 7 (redrawn), 9
    game.runSeconds(3.3);                      // 9.4 s: name and choices at 9.25 s
    ASSERT_EQ(records::timesOf("sfx/sayur_Cabai", openedAt).size(), 1u);
    EXPECT_NEAR(records::timesOf("sfx/sayur_Cabai", openedAt)[0], 9.25, 0.05);
    EXPECT_EQ(screen->slots[0]->getTag(), 7);
    EXPECT_EQ(screen->slots[1]->getTag(), 4);
    EXPECT_EQ(screen->slots[2]->getTag(), 9);
    EXPECT_EQ(screen->slots[1]->getJsonFile(), "spine/Cabai.json");
    EXPECT_EQ(screen->slots[2]->getAtlasFile(), "spine/Kentang.atlas");
    // The choices appear at 9.25 s and the freeze ends at 9.55 s. It is therefore still set at 9.4
    // s and gone at 9.6 s, when the slots have also grown to full size.
    EXPECT_EQ(screen->freeze, 1) << "free 0.3 s after the choices appear";
    game.runSeconds(0.2);
    EXPECT_EQ(screen->freeze, 0);
    for (const eng::SkeletonAnimation* slot : screen->slots) EXPECT_FLOAT_EQ(slot->getScale(), 1);
    EXPECT_TRUE(eng::Random::scriptViolations().empty());
}

TEST_F(QuickQuizTest, ARightAnswerJumpsCheersAndCountsAndTheNextQuestionComes265SecondsLater) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(untilChoices());
    // The first question's prompt is already in the log. Without clearing it, the wait for the
    // next prompt below would end at once.
    eng::AudioEngine::clearCallLog();
    // The time is read before the tap, and the tap takes a step of its own. The tolerance of 0.05
    // s covers such frame differences.
    const double tapped = now();
    const int slot = slotOf(Answer::Right);
    tapSlot(slot);
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(played("sfx/cringShort"), 1);
    EXPECT_EQ(screen->rightAnswers, 1);
    EXPECT_EQ(screen->rightLabel->getString(), "1");
    EXPECT_GT(screen->slots[slot]->getNumberOfRunningActions(), 0u) << "it jumps";

    // A second tap while it jumps does nothing.
    tapSlot(slotOf(Answer::Wrong));
    EXPECT_EQ(screen->wrongAnswers, 0);

    const double next = tapped + 2.65;
    // The prompt is drawn at random, so the wait accepts either of the two recordings.
    ASSERT_TRUE(game.runUntil([] { return played("sfx/quest_yang_manakah_gambar") + played("sfx/quest_dapatkah_mengenali_gambar") > 0; }));
    EXPECT_NEAR(now(), next, 0.05);
    // The old choices must be back at scale 0 when the new prompt starts, since the next three are
    // not built yet.
    for (const eng::SkeletonAnimation* choice : screen->slots) EXPECT_FLOAT_EQ(choice->getScale(), 0);
}

TEST_F(QuickQuizTest, AWrongAnswerShowsTheOverlayWithEachOfItsSoundsOnceAndGivesNoSecondTry) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(untilChoices());
    eng::AudioEngine::clearCallLog();
    // The answer is kept so that the check after the wait can show that a new question has come,
    // not the same one again.
    const int previous = screen->answer;
    tapSlot(slotOf(Answer::Wrong));
    EXPECT_EQ(screen->wrongAnswers, 1);
    EXPECT_EQ(screen->wrongLabel->getString(), "1");
    EXPECT_EQ(played("sfx/tetet"), 1);
    EXPECT_EQ(played("sfx/ayo_coba_lagi"), 1);
    EXPECT_EQ(played("sfx/cringShort"), 0);
    // The right choice cannot be taken now.
    tapSlot(slotOf(Answer::Right));
    EXPECT_EQ(screen->rightAnswers, 0);
    // This wait succeeds when the freeze has ended and an answer is expected again, which after a
    // wrong answer means the next question is on show.
    ASSERT_TRUE(untilChoices());
    EXPECT_NE(screen->answer, previous);
    // The total is still one, so the tap on the right choice during the feedback was not counted
    // in either direction.
    EXPECT_EQ(screen->rightAnswers + screen->wrongAnswers, 1);
}

// The board's icon panel stands left of the banner, below the back button.
TEST_F(QuickQuizTest, TheNativeAdBoardOpensTheAdWhileTheQuizIsFrozenAndTheQuizStillRefusesTheTouch) {
    ASSERT_NE(open(), nullptr);
    const eng::Vec2 onIconPanel{192.0f - CustomVar::jarakX, 690};
    // At 1.5 s the quiz is still in its opening, so the freeze is certain to be set when the board
    // is touched.
    game.runSeconds(1.5);
    ASSERT_EQ(screen->freeze, 1);
    eng::clearHostCallLog();
    tapAt(onIconPanel);
    game.step();
    // The ad may open through the host or as an address. The sum of both must be one, so a single
    // tap opens it exactly once.
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size() + eng::urlOpenLog().size(), 1u);
    EXPECT_EQ(screen->trumpetHeld, 0);
    EXPECT_EQ(screen->rightAnswers + screen->wrongAnswers, 0);
}

// Stars by right answers, each from a whole quiz: the score is stored and the
// buttons come back stars + 1.5 s after the result.
TEST_F(QuickQuizTest, StarsByRightAnswers) {
    struct Case {
        int right;
        int stars;
    };
    // The cases stand on both sides of the steps between star counts: 10 gives five, 9 and 8 give
    // four, 7 and 6 give three, 5 and 3 give two, 2 and 0 give one. Even a quiz with no right
    // answer earns a star.
    for (const Case c : {Case{10, 5}, {9, 4}, {8, 4}, {7, 3}, {6, 3}, {5, 2}, {3, 2}, {2, 1}, {0, 1}}) {
        SCOPED_TRACE(c.right);
        EXPECT_EQ(Screen::starsFor(c.right), c.stars);
        ASSERT_NE(open(), nullptr);
        playQuiz(c.right);
        untilResult();
        // The default of -1 tells a stored score of 0 from a score that was not stored, which
        // matters for the case with no right answers.
        EXPECT_EQ(store().getInt("nilai", -1), c.right);
        EXPECT_EQ(screen->rightAnswers + screen->wrongAnswers, 10);
        // The two checks bracket the moment the buttons return. Five stars mean 6.5 s, looked at
        // after 6.45 s and 6.55 s; one star means 2.5 s, looked at after 2.45 s and 2.55 s.
        game.runSeconds(c.stars + 1.45);
        EXPECT_FALSE(screen->buttonLagi->isVisible());
        EXPECT_FALSE(screen->buttonBack->isVisible());
        game.runSeconds(0.1);
        EXPECT_TRUE(screen->buttonLagi->isVisible());
        EXPECT_TRUE(screen->buttonBack->isVisible());
    }
}

TEST_F(QuickQuizTest, APerfectQuizStoresTenShowsFiveStarsAndAwardsTheTrophyOnceWithItsBlock) {
    ASSERT_NE(open(), nullptr);
    playQuiz(10);
    untilResult();
    // The popup checks below measure from this moment, when the end sound is first seen in the
    // log.
    const double result = now();
    EXPECT_EQ(screen->rightLabel->getString(), "10");
    EXPECT_EQ(screen->wrongLabel->getString(), "0");
    EXPECT_EQ(played("sfx/cringShort"), 10);
    EXPECT_EQ(store().getInt("nilai", -1), 10);
    EXPECT_EQ(CustomVar::nilaiTertinggi, 10);
    EXPECT_EQ(store().getInt("statusTrophy3", 0), 1);
    EXPECT_EQ(screen->trophyShowing, 1);
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_FALSE(screen->buttonBack->isVisible());

    // Buttons and the main theme at 6.5 s, the popup at 7 s; both blocked until 13.75 s.
    game.runSeconds(6.45);
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    game.runSeconds(0.1);
    EXPECT_TRUE(screen->buttonLagi->isVisible());
    EXPECT_TRUE(screen->buttonBack->isVisible());
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    game.runSeconds(1.0);
    EXPECT_EQ(screen->buttonLagi->getOpacity(), 255);
    EXPECT_EQ(screen->buttonBack->getOpacity(), 255);
    // About 7.55 s have passed since the result, so this runs roughly 6.15 s more. Working it out
    // from the clock keeps rounding in the earlier waits from adding up so close to the limit of
    // 13.75 s.
    game.runSeconds(13.7 - (now() - result));
    // The callbacks are called directly, so the block has to come from the callbacks themselves
    // and not from a button that cannot be touched.
    screen->ButtonBackCallback(screen->buttonBack);
    screen->ButtonLagiCallback(screen->buttonLagi);
    game.step();
    EXPECT_EQ(dynamic_cast<Screen*>(game.screenLayer()), screen) << "blocked while the popup shows";
    EXPECT_EQ(interstitialRequests(), 0u);
    game.runSeconds(0.1);
    EXPECT_EQ(screen->trophyShowing, 0);

    // A second perfect quiz: no trophy the second time.
    ASSERT_NE(open(), nullptr);
    // The trophy status stored by the first quiz is still 1, and that is what must hold back a
    // second award.
    playQuiz(10);
    untilResult();
    EXPECT_EQ(screen->trophyShowing, 0);
    // Eight seconds reach past the 7 s at which the popup would show, so its sounds would be in
    // the log by now.
    game.runSeconds(8);
    EXPECT_EQ(played("sfx/trophyBaru1") + played("sfx/trophyBaru2"), 0);
}

TEST_F(QuickQuizTest, AQuizWithWrongAnswersOverwritesAHigherScoreAndBringsTheButtonsBackEarlier) {
    // Both the store and the shared variable start at 10, so each must be seen to drop to 4. The
    // score kept is that of the latest quiz, even when it is lower.
    store().setInt("nilai", 10);
    CustomVar::nilaiTertinggi = 10;
    ASSERT_NE(open(), nullptr);
    playQuiz(4);
    untilResult();
    EXPECT_EQ(screen->rightLabel->getString(), "4");
    EXPECT_EQ(screen->wrongLabel->getString(), "6");
    EXPECT_EQ(played("sfx/tetet"), 6);
    EXPECT_EQ(store().getInt("nilai", -1), 4);
    EXPECT_EQ(CustomVar::nilaiTertinggi, 4);
    EXPECT_EQ(store().getInt("statusTrophy3", 0), 0);
    EXPECT_EQ(screen->trophyShowing, 0);
    // Two stars: the buttons at 3.5 s.
    game.runSeconds(3.45);
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    game.runSeconds(0.1);
    EXPECT_TRUE(screen->buttonLagi->isVisible());
    EXPECT_TRUE(screen->buttonBack->isVisible());
    // Nothing more is asked.
    game.runSeconds(10);
    // After 13.5 s in all, a question started by mistake would have come up. The total stays at 10
    // and no answer is awaited.
    EXPECT_EQ(screen->rightAnswers + screen->wrongAnswers, 10);
    EXPECT_EQ(screen->awaitingAnswer, 0);
}

TEST_F(QuickQuizTest, TheNextAnswerNeverEqualsThePreviousAndTheChoicesAreThreeVegetablesOneOfThemTheAnswer) {
    ASSERT_NE(open(), nullptr);
    // A fixed seed makes the draws the same on each run, so a failure can be repeated with the
    // question number in its message.
    eng::Random::seed(20261230);
    std::set<int> answers;
    int previous = Screen::kNoAnswer;
    for (int q = 0; q < 2000; ++q) {
        // The answer is drawn first and the slots are filled second, because the choices depend on
        // it. Both are called directly, so 2000 questions need no simulated time.
        screen->sSoal();
        screen->generateSoal();
        ASSERT_NE(screen->answer, previous) << "question " << q;
        previous = screen->answer;
        answers.insert(screen->answer);
        std::set<int> shown;
        int holdingAnswer = 0;
        for (const eng::SkeletonAnimation* slot : screen->slots) {
            shown.insert(slot->getTag());
            // The comparison adds 1 for a slot that holds the answer and 0 otherwise, so the sum
            // must end at exactly 1. The set drops duplicates, so a size of 3 means three
            // different choices.
            holdingAnswer += slot->getTag() == screen->answer;
        }
        ASSERT_EQ(shown.size(), 3u) << "question " << q;
        ASSERT_EQ(holdingAnswer, 1) << "question " << q;
        // The clock does not run in this loop, so actions started by the two calls would otherwise
        // pile up on the screen from one question to the next.
        screen->stopAllActions();
    }
    // Two thousand draws are enough to meet each possible answer, so a smaller set would mean that
    // some of the 21 are left out.
    EXPECT_EQ(answers.size(), 21u);
}

TEST_F(QuickQuizTest, TheTrumpetRepeatsTheNameOnlyWhenReleasedOnIt) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(untilChoices());
    eng::AudioEngine::clearCallLog();
    const eng::Vec2 onTrumpet = centreOf(screen->trumpetPanel);
    // This point lies 150 points below the panel's centre, which puts it outside the panel.
    const eng::Vec2 away{onTrumpet.x, onTrumpet.y - 150};

    game.press(window(onTrumpet));
    game.step();
    EXPECT_EQ(screen->trumpetHeld, 1);
    EXPECT_FLOAT_EQ(screen->trumpetPanel->getScale(), 0.85f);
    EXPECT_EQ(screen->trumpetPanel->getColor(), eng::Color3B(200, 200, 200));
    game.move(window(away));
    game.step();
    // Sliding off restores the size and colour at once, but it does not end the press: the next
    // part slides back on and still gets the name.
    EXPECT_FLOAT_EQ(screen->trumpetPanel->getScale(), 1);
    EXPECT_EQ(screen->trumpetPanel->getColor(), eng::Color3B(255, 255, 255));
    game.release(window(away));
    game.step();
    EXPECT_EQ(screen->trumpetHeld, 0);
    EXPECT_EQ(nameCalls(), 0) << "released off the panel";

    // Slid out and back in: the name again.
    game.press(window(onTrumpet));
    game.step();
    game.move(window(away));
    game.step();
    game.move(window(onTrumpet));
    game.step();
    EXPECT_FLOAT_EQ(screen->trumpetPanel->getScale(), 0.85f);
    game.release(window(onTrumpet));
    game.step();
    // The expected recording is built from the name of the current answer, so repeating the name
    // of another vegetable would fail here.
    EXPECT_EQ(played("sfx/sayur_" + screen->names[screen->answer]), 1);

    // A cancelled touch is released away from it.
    game.press(window(onTrumpet));
    game.step();
    // The finger is still on the trumpet when the touch is cancelled, where a release would repeat
    // the name. The count below stays at the 1 from the previous part.
    game.cancel(window(onTrumpet));
    game.step();
    EXPECT_EQ(screen->trumpetHeld, 0);
    EXPECT_FLOAT_EQ(screen->trumpetPanel->getScale(), 1);
    EXPECT_EQ(nameCalls(), 1);
}

TEST_F(QuickQuizTest, BackAndPlayAgainLeaveWithAnInterstitialAndAQuizLeftEarlyStoresNoScore) {
    enum class Press { Back, PlayAgain };
    struct Case {
        Press press;
        const char* next;
        int uses;
        int titleCalls;
    };
    const Case cases[] = {{Press::Back, "ScenePilihBermain", 1, 0}, {Press::PlayAgain, "SceneBermain2CepatTepat", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        // The use count is kept both in the store and in a shared variable. Both are reset, or the
        // second case would start from the first one's uses.
        store().setInt("jumlahPemakaian3", 0);
        CustomVar::jumlahPemakaian[3] = 0;
        ASSERT_NE(open(), nullptr);
        // One right answer is given before leaving, so there is a partial score that could be
        // stored. The check at the end expects none.
        answerOne(Answer::Right);
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        // The freeze flag does not hold a leave back.
        ASSERT_EQ(screen->freeze, 1);
        if (c.press == Press::Back) {
            screen->ButtonBackCallback(screen->buttonBack);
        } else {
            screen->ButtonLagiCallback(screen->buttonLagi);
        }
        game.runSeconds(0.5);
        ASSERT_NE(game.screenLayer(), nullptr);
        EXPECT_EQ(game.screenClassName(), c.next);
        EXPECT_EQ(interstitialRequests(), 1u);
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(played(Screen::kTitleCall), c.titleCalls);
        // Opening the quiz counts one use. Back leaves it at 1, while playing again opens a second
        // quiz, which counts itself and makes it 2.
        EXPECT_EQ(store().getInt("jumlahPemakaian3", 0), c.uses);
        EXPECT_EQ(store().getInt("nilai", -1), -1);
    }
}

// Fault: a tap on a point inside two choices answered twice and started two question chains.
TEST_F(QuickQuizTest, ATapInsideTwoChoicesAnswersOnceAndTheQuizStillEndsAfterTenAnswers) {
    ASSERT_NE(open(), nullptr);
    for (int q = 0; q < Screen::kQuestions; ++q) {
        ASSERT_TRUE(untilChoices());
        // Every slot onto one point: the first in slot order takes the answer.
        for (eng::SkeletonAnimation* slot : screen->slots) slot->setPosition(screen->slots[0]->getPosition());
        // The tap lies inside all three choices, and the one in slot 0 may be right or wrong. The
        // check therefore looks at the sum of both counters, which must grow by exactly one.
        tapSlot(0);
        ASSERT_EQ(screen->rightAnswers + screen->wrongAnswers, q + 1);
    }
    untilResult();
    // Twelve more seconds give a second chain of questions time to show itself, through another
    // answer or a second end sound.
    game.runSeconds(12);
    EXPECT_EQ(screen->rightAnswers + screen->wrongAnswers, 10);
    EXPECT_EQ(played("sfx/cringEnd"), 1);
}

// Fault: a second leave request in the same frame built a second next screen.
TEST_F(QuickQuizTest, TheFirstLeaveRequestWins) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(1);
    eng::clearHostCallLog();
    // The three requests follow each other without running the clock in between. Playing again is
    // the first, so the next screen must be the quiz and not the menu.
    screen->ButtonLagiCallback(screen->buttonLagi);
    screen->ButtonBackCallback(screen->buttonBack);
    game.key(eng::kKeyBack);
    game.runSeconds(0.5);
    ASSERT_NE(game.screenLayer(), nullptr);
    EXPECT_EQ(game.screenClassName(), "SceneBermain2CepatTepat");
    EXPECT_EQ(interstitialRequests(), 1u);
    // The log was cleared after the first quiz had opened, so this one entry belongs to the new
    // screen. A second screen built behind it would add another entry and raise the use count
    // below to 3.
    EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(store().getInt("jumlahPemakaian3", 0), 2);
}

}  // namespace
