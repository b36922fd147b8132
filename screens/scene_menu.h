#pragma once
// The main menu: title with spoken subtitles, the mascot and three random
// vegetables that answer taps, the four main buttons, the promotion button,
// the house-ads side panel, and the exit flow (own dialog or house-ads popup).

#include <array>
#include <cstdint>

#include "platform/menu/menu.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/menu_exit_dialog.h"
#include "screens/screen_frame.h"

class SceneMenu : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneMenu>(); }
    const char* className() const override { return "SceneMenu"; }
    bool init() override;

    // Which screen afterClosing leads to.
    enum CloseCode : int {
        kToLearnSelector = 0,
        kToPlaySelector = 1,
        kToParentsArea = 2,
        kToTrophyRoom = 3,
        kToMoreApps = 5,
        kToGoodbye = 6,
    };

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    void timerAuto();
    void autoTovika();
    void clickTovika();
    void clickSayur(int slot);
    void clickTitle();
    void subTitle();
    void titleEnd();

    void showExit();
    void hideExit();

    void ButtonBelajarCallback(eng::MenuItem* sender);
    void ButtonBermainCallback(eng::MenuItem* sender);
    void ButtonKhususOrangTuaCallback(eng::MenuItem* sender);
    void ButtonTropiCallback(eng::MenuItem* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    static constexpr int kSlots = 3;

    // The nodes, owned by the layer through the scene graph.
    eng::Menu* menuMain = nullptr;
    std::array<eng::Sprite*, 2> buttonShadows{};
    eng::Sprite* background = nullptr;
    eng::Sprite* bush = nullptr;
    eng::Sprite* title = nullptr;
    eng::SkeletonAnimation* tovika = nullptr;
    std::array<eng::SkeletonAnimation*, kSlots> sayur{};
    eng::SkeletonAnimation* promo = nullptr;
    eng::MenuItemSprite* buttonBelajar = nullptr;
    eng::MenuItemSprite* buttonBermain = nullptr;
    eng::MenuItemSprite* buttonKhususOrangTua = nullptr;
    eng::MenuItemSprite* buttonTropi = nullptr;

    uint8_t busyTovika = 0;
    uint8_t busySayur = 0;  // one flag for all three slots
    uint8_t busyTitle = 0;

    MenuExitDialog* exitDialog = nullptr;

    int lastSubtitle = 0;

protected:
    void beforeListeners() override;
    void onBackKey() override;

private:
    void addPictures();
    void addVegetables();
    void addButtons();
    void startEndlessActions();
    void addExitDialog();
    void addPromotionButton();

    void leaveBy(CloseCode code);
    void leaveToPromotion();
};
