/*
 * Drives the main menu's exit dialog with back keys, taps and direct callback calls, and checks
 * its states, resting places, sounds, host calls and scene transitions. Each test starts from a
 * menu one second old with empty call logs. Time is advanced by hand: a key starts a half-second
 * move during which the dialog refuses further requests, so a test runs past that lock before it
 * expects the next request to work. expectDialog compares against one of two resting layouts and
 * therefore belongs after a finished move, while state() and freeze can be read in the middle of
 * one.
 */
#include <functional>

#include "menu_fixture.h"
#include "platform/input/event_dispatcher.h"

namespace {

class ExitFlow : public MenuTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it launches the game and loads the texture packs
        // before a menu is opened.
        MenuTest::SetUp();
        menu = openMenu();
        game.runSeconds(1.0);  // the entrance has ended
        // Cleared after the entrance, so the sounds and host calls of the menu's own opening are
        // not counted and a test can expect plain totals such as 0 or 1.
        eng::AudioEngine::clearCallLog();
        eng::clearHostCallLog();
    }

    void back() {
        // The frame stepped after the key lets a test read the dialog's state directly after this
        // call.
        game.key(eng::kKeyBack);
        game.step();
    }

    // Every part of the dialog at its hidden or its shown place.
    void expectDialog(bool shown) {
        // The layer is shifted right by this margin. Subtracting it pins the exit button to the
        // window's left edge: layer x 120 - jx is window x 120 when shown, and -480 - jx is window
        // x -480, off screen, when hidden.
        const float jx = static_cast<float>(CustomVar::jarakX);
        EXPECT_EQ(menu->exitDialog->dim->getOpacity(), shown ? 255 : 0);
        // Panel, title and text hide by the same distance, 768 in y (384 to 1152, 506 to 1274, 275
        // to 1043), so their spacing stays the same. The places are fixed numbers, so a part that
        // drifts over repeated openings is caught.
        EXPECT_EQ(menu->exitDialog->panel->getPosition(), shown ? eng::Vec2(512, 384) : eng::Vec2(512, 1152));
        EXPECT_EQ(menu->exitDialog->title->getPosition(), shown ? eng::Vec2(512, 506) : eng::Vec2(512, 1274));
        EXPECT_EQ(menu->exitDialog->text->getPosition(), shown ? eng::Vec2(512, 275) : eng::Vec2(512, 1043));
        EXPECT_FLOAT_EQ(menu->exitDialog->buttonClose->getScale(), shown ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(menu->exitDialog->buttonReview->getScale(), shown ? 1.0f : 0.0f);
        EXPECT_EQ(menu->exitDialog->buttonExit->getPosition(),
                  shown ? eng::Vec2(120 - jx, 715) : eng::Vec2(-480 - jx, 715));
        EXPECT_EQ(menu->buttonTropi->isVisible(), !shown);
        EXPECT_EQ(menu->freeze, shown ? 1 : 0);
    }

    // Set by SetUp for each test and not deleted here.
    SceneMenu* menu = nullptr;
};

TEST_F(ExitFlow, TheBackKeyOpensTheDialogAndCloses_ItEachAfterHalfASecond) {
    expectDialog(false);
    back();
    // State, freeze and the trophy button's visibility change with the key itself, the positions
    // during the following half second. That is why these three are checked now and the whole
    // layout later.
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Opening);
    EXPECT_EQ(menu->freeze, 1);
    EXPECT_FALSE(menu->buttonTropi->isVisible());
    back();  // within the lock: ignored
    // The second key must be dropped, not kept for later: if it took effect once the lock ended,
    // the dialog would be closing here instead of resting at Open.
    game.runSeconds(0.5);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Open);
    expectDialog(true);

    back();
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closing);
    // The trophy button comes back when the closing starts, not when it ends.
    EXPECT_TRUE(menu->buttonTropi->isVisible());
    back();  // within the lock: ignored
    game.runSeconds(0.5);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closed);
    expectDialog(false);

    // And once more, to the same places.
    back();
    game.runSeconds(0.5);
    expectDialog(true);
    EXPECT_EQ(played("sfx/touch"), 0);  // the back key makes no sound
}

TEST_F(ExitFlow, CloseAndReviewAnswerOnlyOnceGrownAndReviewKeepsTheDialogOpen) {
    back();
    game.runSeconds(0.4);  // still growing
    // Calling the callbacks directly skips the hit test, so the refusal checked here comes from
    // the callbacks themselves and not from a tap that missed a half-grown button.
    menu->exitDialog->ButtonCloseCallback(menu->exitDialog->buttonClose);
    menu->exitDialog->ButtonReviewCallback(menu->exitDialog->buttonReview);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Opening);
    EXPECT_EQ(hostCallCount("CreativeWrapper.showRate"), 0);
    EXPECT_EQ(played("sfx/touch"), 0);

    // 0.4 s and 0.2 s make 0.6 s since the key, past the half-second lock.
    game.runSeconds(0.2);
    ASSERT_TRUE(eng::tapMenuItem(menu, "SceneExit/ButtonReview1.png"));
    game.stepFrames(2);
    EXPECT_EQ(hostCallCount("CreativeWrapper.showRate"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Open);
    EXPECT_EQ(menu->freeze, 1);

    ASSERT_TRUE(eng::tapMenuItem(menu, "ButtonClose1.png"));
    game.stepFrames(2);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closing);
    // The count runs on from the review tap: one sound for review and one for close. The two
    // refused calls above added none.
    EXPECT_EQ(played("sfx/touch"), 2);
    game.runSeconds(0.5);
    expectDialog(false);
}

TEST_F(ExitFlow, WhileTheDialogIsOpenNothingOfTheMenuAnswersButTheMascotStillPlays) {
    back();
    game.runSeconds(0.6);
    eng::AudioEngine::clearCallLog();
    const size_t before = transitions();
    // A braced list in a range-for needs one element type, so the pointers to different node
    // classes are cast to their common base.
    for (const eng::Node* node : {static_cast<const eng::Node*>(menu->tovika), static_cast<const eng::Node*>(menu->sayur[0]),
                                  static_cast<const eng::Node*>(menu->title), static_cast<const eng::Node*>(menu->promo)}) {
        tapAt(centreOf(node));
    }
    game.step();
    // Expecting an empty list is stricter than counting the touch sound: no effect of any name may
    // have played.
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_EQ(transitions(), before);
    // The dialog does not stop the idle timer: 8 s after the menu opened.
    game.runSeconds(7.0);
    // 1.0 s in SetUp, 0.6 s after the key and 7.0 s here make about 8.6 s, past the 8 s mark. The
    // log was cleared in between, so the single play falls in the time the dialog was open.
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
}

TEST_F(ExitFlow, ExitLeadsToTheGoodbyeScreenOnlyOnceTheDialogHasOpened) {
    const float jx = static_cast<float>(CustomVar::jarakX);
    back();
    game.runSeconds(0.2);
    menu->exitDialog->ButtonExitCallback(menu->exitDialog->buttonExit);  // still sliding in
    EXPECT_EQ(menu->closeCode, 0);
    game.runSeconds(0.4);
    // The dialog is open by now (0.2 + 0.4 = 0.6 s), so this key starts the closing, and the next
    // call arrives 0.1 s into it.
    back();
    game.runSeconds(0.1);
    menu->exitDialog->ButtonExitCallback(menu->exitDialog->buttonExit);  // sliding out
    EXPECT_EQ(menu->closeCode, 0);
    // 0.1 s and 0.5 s let the closing finish; a back key sent any sooner could fall within the
    // lock and leave the dialog shut.
    game.runSeconds(0.5);

    back();
    game.runSeconds(0.6);
    EXPECT_EQ(menu->exitDialog->buttonExit->getPosition(), (eng::Vec2{120 - jx, 715}));
    const size_t before = transitions();
    eng::AudioEngine::clearCallLog();
    ASSERT_TRUE(eng::tapMenuItem(menu, "SceneExit/ButtonExit1.png"));
    game.stepFrames(2);
    // Asserted, because the next lines read the last entry of the log, which must exist and belong
    // to this tap.
    ASSERT_EQ(transitions(), before + 1);
    EXPECT_EQ(eng::Director::instance().transitionLog().back().incomingLayerClass, "SceneBye");
    EXPECT_FLOAT_EQ(eng::Director::instance().transitionLog().back().duration, 0.25f);
    EXPECT_EQ(menu->closeCode, SceneMenu::kToGoodbye);
    EXPECT_EQ(played("sfx/touch"), 1);

    // The goodbye screen ends the audio engine and the engine 2 s after it was made.
    game.runSeconds(1.8);
    EXPECT_FALSE(game.hasEnded());
    EXPECT_EQ(played("sfx/bye"), 1);
    game.runUntil([&] { return game.hasEnded(); }, 30);
    EXPECT_TRUE(game.hasEnded());
    EXPECT_TRUE(eng::AudioEngine::hasEnded());
}

TEST_F(ExitFlow, WithoutACachedPopupPictureEveryRequestShowsTheOwnDialog) {
    // Both start values must end in the same result. The pass with false shows that a request sets
    // the flag back to true; the pass with true shows that it does not clear it.
    for (bool mayShowPopup : {true, false}) {
        TarvoInternalAds::shouldShowExitAds = mayShowPopup;
        back();
        game.runSeconds(0.5);
        expectDialog(true);
        EXPECT_TRUE(TarvoInternalAds::shouldShowExitAds);  // the next request may show the popup
        EXPECT_FALSE(TarvoInternalAds::isShowingExitAds);
        back();
        game.runSeconds(0.5);
        expectDialog(false);
    }
}

// Hiding acts only on an open dialog: a request while none is open, or while
// it moves, must not push its hidden parts further off screen, so the next
// dialog of the visit still opens in place.
TEST_F(ExitFlow, RegressionHidingWhenNoDialogIsOpenMovesNothing) {
    struct Case {
        const char* name;
        std::function<void()> stray;
    };
    // The cases share one menu and run in this order, so each stray call has to leave the menu fit
    // for the next one.
    const Case cases[] = {
        {"hide while closed", [this] { menu->hideExit(); }},
        {"close while closed, as the popup's close handler would",
         [this] {
             // No popup is on screen in this test, so the flag is raised by hand around the call,
             // then lowered so that later steps do not run as if a popup were showing.
             TarvoInternalAds::isShowingExitAds = true;
             menu->exitDialog->ButtonCloseCallback(nullptr);
             TarvoInternalAds::isShowingExitAds = false;
         }},
        {"close racing the opening lock",
         [this] {
             back();
             game.runSeconds(0.2);
             TarvoInternalAds::isShowingExitAds = true;
             menu->exitDialog->ButtonCloseCallback(nullptr);
             TarvoInternalAds::isShowingExitAds = false;
             // 0.2 + 0.4 s completes the opening despite the stray close. The same split is used
             // below for the closing, with hideExit() called 0.2 s into it.
             game.runSeconds(0.4);
             back();
             game.runSeconds(0.2);
             menu->hideExit();  // while it closes
             game.runSeconds(0.4);
         }},
        {"hide while frozen by an opening or closing",
         [this] {
             // Freezes the menu while the dialog is still closed. The key goes straight to the
             // handler, so it is dealt with before freeze is put back to 0.
             menu->freeze = 1;
             menu->onKeyPressed(eng::kKeyBack, nullptr);
             menu->freeze = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stray();
        // Longer than a half-second move, so a move started by mistake has ended and shows up as a
        // wrong resting place.
        game.runSeconds(0.6);
        ASSERT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closed);
        expectDialog(false);
        // A full opening and closing follows each stray call. Had a hidden panel been pushed
        // another 768, from 1152 to 1920, an opening that moves it back by 768 would end at 1152
        // instead of 384.
        back();
        game.runSeconds(0.5);
        expectDialog(true);
        back();
        game.runSeconds(0.5);
    }
}

// A back key right after a main button finds the menu frozen but no dialog open.
TEST_F(ExitFlow, RegressionABackKeyRightAfterAMainButtonMovesNoDialogPart) {
    // The three calls follow each other without a frame between them, so the keys meet a menu that
    // is already leaving but still on screen.
    menu->ButtonTropiCallback(menu->buttonTropi);
    menu->onKeyPressed(eng::kKeyBack, nullptr);
    menu->onKeyPressed(eng::kKeyBack, nullptr);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closed);
    // No frame has run since the keys, so a wrongly started move would not show in the positions
    // yet; the count of running actions reveals it at once.
    EXPECT_EQ(menu->exitDialog->panel->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(menu->exitDialog->buttonExit->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(menu->buttonTropi->isVisible());
}

TEST_F(ExitFlow, OtherKeysDoNothing) {
    game.key(5);
    game.key(66);
    // Outlasts the opening, so a dialog opened by either key would be found Open here.
    game.runSeconds(0.6);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closed);
    EXPECT_EQ(menu->freeze, 0);
}

}  // namespace
