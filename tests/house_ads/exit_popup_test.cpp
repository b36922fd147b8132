// The house-ads exit popup on the main menu's back key: its turns with the
// menu's own dialog, its layout, and its Close, Exit and Install.

#include "panels_fixture.h"
#include "screens/menu_exit_dialog.h"

namespace houseads {
namespace {

using State = MenuExitDialog::State;

// A menu ready for the back key, over a feed with one icon unit and two exit units. Unit 5 serves
// language 0 and unit 6 serves English, which the Install test switches between.
class ExitPopup : public PanelTest {
protected:
    std::vector<FeedUnit> feed() const override { return {{1, "icon_a"}, {5, "exit_id"}, {6, "exit_en"}}; }

    void SetUp() override {
        PanelTest::SetUp();
        menu = openMenu();
        game.runSeconds(1.0);
        // Sounds of the launch and of the menu's opening are dropped from the log here, so
        // played() counts just what a test causes.
        eng::AudioEngine::clearCallLog();
    }

    eng::Node* popup() const { return menu->getChildByName("LAYER_EXIT"); }
    eng::MenuItemSprite* popupButton(const std::string& picture) const {
        return dynamic_cast<eng::MenuItemSprite*>(eng::findMenuItem(popup(), picture));
    }
    // The menu's own dialog exists even while it is hidden; its Close button has scale 0 then, so
    // a scale above 0 means that dialog is on screen.
    bool ownDialogShown() const { return menu->exitDialog->buttonClose->getScale() > 0; }

    SceneMenu* menu = nullptr;
};

TEST_F(ExitPopup, ItTakesTurnsWithTheOwnDialogAndItsCloseRemovesIt) {
    back();
    ASSERT_NE(popup(), nullptr);
    // This flag holds whose turn is next. It is false after the popup's turn and true again after
    // the own dialog's, so back presses that open something alternate between the two.
    EXPECT_FALSE(TarvoInternalAds::shouldShowExitAds);
    EXPECT_TRUE(TarvoInternalAds::isShowingExitAds);
    EXPECT_FALSE(strip(menu)->isVisible());
    EXPECT_FALSE(menu->buttonTropi->isVisible());
    game.runSeconds(0.5);
    EXPECT_EQ(menu->exitDialog->state(), State::Open);
    EXPECT_FALSE(ownDialogShown());

    ASSERT_TRUE(eng::tapMenuItem(popup(), "CLOSE"));
    game.stepFrames(2);
    // Under its new name the closing layer can linger for 0.35 s without being found as the popup,
    // so a lookup of LAYER_EXIT already answers that it is gone.
    EXPECT_EQ(popup(), nullptr) << "renamed at once";
    ASSERT_NE(menu->getChildByName("LAYER_USED"), nullptr);
    EXPECT_FALSE(TarvoInternalAds::isShowingExitAds);
    EXPECT_EQ(played("sfx/touch"), 1) << "the second run of the close handler does nothing";
    game.runSeconds(0.4);
    EXPECT_EQ(menu->getChildByName("LAYER_USED"), nullptr) << "gone after 0.35 s";
    game.runSeconds(0.2);
    EXPECT_EQ(menu->exitDialog->state(), State::Closed);
    EXPECT_EQ(menu->freeze, 0);
    EXPECT_TRUE(strip(menu)->isVisible());

    // Then the own dialog, then the popup again.
    back();
    EXPECT_EQ(popup(), nullptr);
    game.runSeconds(0.5);
    EXPECT_TRUE(ownDialogShown());
    EXPECT_TRUE(TarvoInternalAds::shouldShowExitAds);
    // This press closes the own dialog, so it does not use up a turn; the next one opens the
    // popup.
    back();
    game.runSeconds(0.6);
    back();
    EXPECT_NE(popup(), nullptr);
    ASSERT_TRUE(settle());
    // Unit 5 was offered at the first and the last opening, hence 2. The own dialog's turn sends
    // no ping, and with language 0 unit 6 is not asked for.
    EXPECT_EQ(viewPings(5), 2u) << "one ping each time the popup was offered";
    EXPECT_EQ(viewPings(6), 0u);
}

TEST_F(ExitPopup, ItsPartsComeIntoTheirPlaces) {
    back();
    game.runSeconds(0.6);
    const eng::Size w = GlobalVar::winSize;
    EXPECT_FLOAT_EQ(popup()->getPositionX(), -static_cast<float>(CustomVar::jarakX));
    EXPECT_EQ(popup()->getLocalZOrder(), 99);
    const eng::Node* dim = popup()->getChildByTag(5);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 125);
    EXPECT_EQ(dim->getContentSize(), w);
    EXPECT_EQ(picturesNamed(popup(), "SceneExit/PanelDialog.png"), 1);
    for (const auto& child : popup()->getChildren()) {
        const auto* panel = dynamic_cast<const eng::Sprite*>(child.get());
        if (panel && panel->getPictureName() == "SceneExit/PanelDialog.png") {
            EXPECT_EQ(panel->getPosition(), eng::Vec2(w.width / 2, 384));
            const eng::Size p = panel->getContentSize();
            // The Close button hangs on the panel's top right corner, 25 in from both edges: half
            // the panel's size from the centre, minus 25.
            EXPECT_EQ(popupButton("CLOSE")->getPosition(),
                      eng::Vec2(w.width / 2 + p.width / 2 - 25, w.height / 2 + p.height / 2 - 25));
        }
    }
    EXPECT_EQ(popupButton(TarvoInternalAds::getAdImagePath(5))->getPosition(), eng::Vec2(w.width / 2, 434));
    EXPECT_EQ(popupButton("internal/ButtonExit.png")->getPosition(), eng::Vec2(w.width / 2 - 120, 212));
    eng::MenuItemSprite* install = popupButton("internal/ButtonInstall.png");
    EXPECT_EQ(install->getPosition(), eng::Vec2(w.width / 2 + 120, 212));
    EXPECT_FLOAT_EQ(install->getScale(), 1.0f);
    EXPECT_EQ(picturesNamed(install, "internal/AdColor.png"), 1);
}

TEST_F(ExitPopup, InstallAndThePictureOpenTheExitUnitOfTheLanguageAtThePress) {
    back();
    game.runSeconds(0.6);
    const struct {
        int language;
        int unit;
    } cases[] = {{0, 5}, {GlobalVar::kLanguageEnglish, 6}, {2, 5}};
    for (const auto& c : cases) {
        GlobalVar::language = c.language;
        eng::clearUrlOpenLog();
        popupButton("internal/ButtonInstall.png")->activate();
        // The button still carries unit 5's picture, because the popup was built under language 0,
        // but the unit to open is chosen at the press. With English set, both buttons open unit 6.
        popupButton(TarvoInternalAds::getAdImagePath(5))->activate();
        const std::string click = server.url(clickPath(c.unit));
        EXPECT_EQ(eng::urlOpenLog().size(), 2u) << c.language;
        for (const auto& opened : eng::urlOpenLog()) EXPECT_EQ(opened.url, click) << c.language;
    }
    EXPECT_NE(popup(), nullptr) << "the popup stays";
}

TEST_F(ExitPopup, ExitStopsTheSoundsAndFadesToTheGoodbyeScreen) {
    back();
    game.runSeconds(0.6);
    const size_t before = transitions();
    ASSERT_TRUE(eng::tapMenuItem(popup(), "internal/ButtonExit.png"));
    game.stepFrames(2);
    ASSERT_EQ(transitions(), before + 1);
    EXPECT_EQ(eng::Director::instance().transitionLog().back().incomingLayerClass, "SceneBye");
    EXPECT_FLOAT_EQ(eng::Director::instance().transitionLog().back().duration, 0.2f);
    EXPECT_FALSE(records::audioCalls({eng::AudioOp::StopAllEffects}).empty());
    EXPECT_FALSE(records::audioCalls({eng::AudioOp::StopMusic}).empty());
}

// The popup's Close pressed while the popup still opens closes it as soon as it is open.
TEST_F(ExitPopup, CloseDuringTheOpeningIsNotLost) {
    back();
    game.runSeconds(0.3);
    ASSERT_EQ(menu->exitDialog->state(), State::Opening);
    popupButton("CLOSE")->activate();
    // The press at about 0.3 s is kept: at 0.4 s the popup is still there, and by 0.55 s the
    // opening has ended and the kept press has closed it.
    game.runSeconds(0.1);
    EXPECT_NE(popup(), nullptr) << "not before it is open";
    game.runSeconds(0.15);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(TarvoInternalAds::isShowingExitAds);
    game.runSeconds(0.6);
    EXPECT_EQ(menu->exitDialog->state(), State::Closed);
    EXPECT_EQ(menu->freeze, 0);
    EXPECT_EQ(menu->getChildByName("LAYER_USED"), nullptr);
    EXPECT_EQ(played("sfx/touch"), 1);
}

}  // namespace
}  // namespace houseads
