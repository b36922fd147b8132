/*
 * Checks how the main menu is left: by the four main buttons, the dialog's exit button and the
 * promotion button. Most tests open a menu, let its entrance end, note the length of the
 * transition log and compare it after the input, so one extra entry means one leave. Calls made
 * without a frame between them stand for input that arrives before the scene changes. The dialog
 * is opened with the back key where a test needs the menu blocked.
 */
#include <functional>

#include "menu_fixture.h"
#include "platform/input/event_dispatcher.h"

namespace {

using Buttons = MenuTest;

// Needs at least one logged transition. The tests assert the new count before calling this, so
// that the entry read is the one they caused.
const eng::Director::TransitionRecord& lastTransition() {
    return eng::Director::instance().transitionLog().back();
}

TEST_F(Buttons, EachMainButtonLeadsToItsScreenAndOnlyTheSelectorsBringTheBannerBack) {
    struct Route {
        const char* picture;
        int code;
        const char* next;
        // The expected number of showBanner calls, compared as a count and not as a flag.
        int bannerShown;
    };
    const Route routes[] = {
        {"SceneMenu/ButtonBelajar1.png", SceneMenu::kToLearnSelector, "ScenePilihBelajar", 1},
        {"SceneMenu/ButtonBermain1.png", SceneMenu::kToPlaySelector, "ScenePilihBermain", 1},
        {"SceneMenu/ButtonKhususOrangTua1.png", SceneMenu::kToParentsArea, "SceneKhususOrangTua", 0},
        {"SceneMenu/ButtonTropi1.png", SceneMenu::kToTrophyRoom, "SceneTropi", 0},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.next);
        // Leaving uses a menu up, since its freeze stays 1 and its closeCode stays set, so each
        // route gets a fresh one.
        SceneMenu* menu = openMenu();
        game.runSeconds(1.0);  // the entrance has ended
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        ASSERT_TRUE(eng::tapMenuItem(menu, route.picture));
        game.stepFrames(2);
        ASSERT_EQ(transitions(), before + 1);
        EXPECT_EQ(lastTransition().incomingLayerClass, route.next);
        EXPECT_FLOAT_EQ(lastTransition().duration, 0.25f);
        EXPECT_EQ(menu->closeCode, route.code);
        EXPECT_EQ(menu->freeze, 1);
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(hostCallCount("AdMobBannerWrapper.showBanner"), route.bannerShown);
        // Longer than the 0.25 s fade, so the next screen has become the current one.
        game.runSeconds(0.3);
        EXPECT_EQ(game.screenClassName(), route.next);
    }
}

TEST_F(Buttons, TheMainButtonsDoNothingWhileTheExitDialogIsOpen) {
    SceneMenu* menu = openMenu();
    game.runSeconds(1.0);
    game.key(eng::kKeyBack);
    game.runSeconds(0.6);
    ASSERT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Open);
    const size_t before = transitions();
    eng::AudioEngine::clearCallLog();
    for (const char* picture : {"SceneMenu/ButtonBelajar1.png", "SceneMenu/ButtonBermain1.png",
                                "SceneMenu/ButtonKhususOrangTua1.png", "SceneMenu/ButtonTropi1.png"}) {
        // The result is left unchecked on purpose: the trophy button is hidden while the dialog is
        // open, and the checks below hold whether or not a tap finds its item.
        eng::tapMenuItem(menu, picture);
        game.stepFrames(2);
    }
    EXPECT_EQ(transitions(), before);
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_EQ(menu->closeCode, 0);
    EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Open);
}

// Only the first leave builds a next screen, whatever asks for another
// before the scene changes.
TEST_F(Buttons, RegressionASecondLeaveBeforeTheSceneChangeIsIgnored) {
    struct Case {
        const char* name;
        // Takes the menu as a parameter because the loop opens a new one for each case.
        std::function<void(SceneMenu*)> first;
        const char* next;
    };
    const Case cases[] = {
        {"learn button", [](SceneMenu* m) { m->ButtonBelajarCallback(m->buttonBelajar); }, "ScenePilihBelajar"},
        {"promotion release", [this](SceneMenu* m) { tapAt(centreOf(m->promo)); }, "ScenePromo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneMenu* menu = openMenu();
        game.runSeconds(1.0);
        const size_t before = transitions();
        // No step is made between this and the rival calls below; they must find the menu still on
        // screen but already leaving.
        c.first(menu);
        // Everything else that could leave, at once.
        menu->ButtonBermainCallback(menu->buttonBermain);
        menu->ButtonTropiCallback(menu->buttonTropi);
        menu->exitDialog->ButtonExitCallback(menu->exitDialog->buttonExit);
        menu->onKeyPressed(eng::kKeyBack, nullptr);
        game.stepFrames(2);
        ASSERT_EQ(transitions(), before + 1);
        EXPECT_EQ(lastTransition().incomingLayerClass, c.next);
        // Complements the transition count: a second screen that was built and then thrown away
        // would log itself too and make this 3.
        EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 2);  // the menu and one next screen
        EXPECT_EQ(menu->exitDialog->state(), MenuExitDialog::State::Closed);
    }
}

TEST_F(Buttons, RegressionTheExitButtonLeavesOnce) {
    SceneMenu* menu = openMenu();
    game.key(eng::kKeyBack);
    game.runSeconds(0.6);
    const size_t before = transitions();
    menu->exitDialog->ButtonExitCallback(menu->exitDialog->buttonExit);
    // Repeated before any frame runs, while the dialog is still on screen, so the first call
    // itself has to bar the second.
    menu->exitDialog->ButtonExitCallback(menu->exitDialog->buttonExit);
    game.step();
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 2);
}

TEST_F(Buttons, ThePromotionButtonActsOnReleaseOnlyAndOnlyForATouchBegunWhileFree) {
    // Says when the back key opens the dialog relative to the touch. Before the press, the touch
    // begins on a blocked menu; between press and release, it begins on a free one that is blocked
    // by the time it ends.
    enum class DialogOpens { Never, BeforePress, BetweenPressAndRelease };
    struct Case {
        const char* name;
        bool pressInside;
        DialogOpens dialog;
        bool leaves;
    };
    // The second row shows that the place of the press does not matter: a touch begun elsewhere
    // still leaves if it is released on the button while the menu is free.
    const Case cases[] = {
        {"pressed and released inside", true, DialogOpens::Never, true},
        {"pressed elsewhere, released inside", false, DialogOpens::Never, true},
        {"pressed while the dialog is open", true, DialogOpens::BeforePress, false},
        {"the dialog opened before the release", true, DialogOpens::BetweenPressAndRelease, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneMenu* menu = openMenu();
        game.runSeconds(1.0);
        const eng::Vec2 inside = window(centreOf(menu->promo));
        const eng::Vec2 elsewhere = window({150, 650});
        if (c.dialog == DialogOpens::BeforePress) {
            game.key(eng::kKeyBack);
            game.runSeconds(0.6);
        }
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        game.press(c.pressInside ? inside : elsewhere);
        game.stepFrames(10);
        EXPECT_EQ(transitions(), before);  // nothing on the press
        if (c.dialog == DialogOpens::BetweenPressAndRelease) {
            game.key(eng::kKeyBack);
            game.runSeconds(0.6);
        }
        // Brings a touch that began elsewhere onto the button before it is lifted; for a press
        // inside, the point stays the same.
        game.move(inside);
        game.release(inside);
        game.stepFrames(2);
        if (!c.leaves) {
            EXPECT_EQ(transitions(), before);
            EXPECT_EQ(played("sfx/touch"), 0);
            continue;
        }
        ASSERT_EQ(transitions(), before + 1);
        EXPECT_EQ(lastTransition().incomingLayerClass, "ScenePromo");
        EXPECT_FLOAT_EQ(lastTransition().duration, 0.15f);
        EXPECT_EQ(played("sfx/touch"), 1);
        // The click animation runs on track 1, apart from the idle one on track 0. The entry is
        // null when nothing plays there, hence the assertion before it is read.
        ASSERT_NE(menu->promo->getCurrent(1), nullptr);
        EXPECT_EQ(menu->promo->getCurrent(1)->getAnimationName(), "Klik");
        EXPECT_EQ(hostCallCount("AdMobBannerWrapper.showBanner"), 0);
        // Unlike the main buttons, the promotion button leaves without setting a close code.
        EXPECT_EQ(menu->closeCode, 0);
    }
}

TEST_F(Buttons, AHiddenPromotionButtonDoesNotAct) {
    SceneMenu* menu = openMenu();
    game.runSeconds(1.0);
    // The tap below goes to the same centre that opens ScenePromo for a visible button, so the
    // missing transition comes from the visibility alone.
    menu->promo->setVisible(false);
    const size_t before = transitions();
    tapAt(centreOf(menu->promo));
    game.step();
    EXPECT_EQ(transitions(), before);
}

}  // namespace
