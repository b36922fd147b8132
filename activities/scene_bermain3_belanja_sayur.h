#pragma once
// The shopping game: Pudo's balloon orders one of twelve items; the child
// drags items out of the shop onto the basket. The ordered item flies in,
// says its name and makes Pudo happy, and the next order follows; a wrong
// item makes Pudo unhappy and flies back, as does any item dropped elsewhere.
// Ten deliveries end the game with five stars. Finished games are counted:
// the first earns the shopping trophy, the fifth the one for shopping with
// Pudo five times.

#include <array>
#include <cstdint>
#include <string>

#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/carried_item.h"
#include "screens/screen_frame.h"

class SceneBermain3BelanjaSayur : public ScreenFrame {
public:
    static constexpr int kItems = 12;
    static constexpr int kDeliveriesPerGame = 10;
    static constexpr int kNoOrder = -1;
    static constexpr int kFirstGameTrophy = 7;
    static constexpr int kFifthGameTrophy = 8;
    static constexpr int kGamesForFifthTrophy = 5;
    // Close codes: where a leave goes.
    static constexpr int kCloseToSelector = 0;
    static constexpr int kClosePlayAgain = 1;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain3BelanjaSayur>(); }
    const char* className() const override { return "SceneBermain3BelanjaSayur"; }
    bool init() override;

    // Where item i's touch panel stands, and its picture.
    static eng::Vec2 panelAt(int item);
    static std::string pictureOf(int item);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void sQuest();
    void afterOpening();
    void generateSoal();
    void sDrop();
    void benar();
    void sBuah();
    void bersihkan();
    void setOrder();
    void unDrag();
    void clickPudo();
    void pudoSenang();
    void pudoTidakSenang();
    void unfreeze();
    void unShow();
    void playClosing();
    void afterClosing();

    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonLagiCallback(eng::MenuItem* sender);

    std::array<eng::Sprite*, kItems> panels{};
    std::array<std::string, kItems> sounds;
    eng::Sprite* background = nullptr;
    eng::Sprite* basketShadow = nullptr;
    eng::Sprite* basketBack = nullptr;
    eng::Sprite* basketFront = nullptr;
    eng::Sprite* balloon = nullptr;
    eng::Sprite* balloonItem = nullptr;
    eng::Sprite* hint = nullptr;
    eng::Sprite* dragPicture = nullptr;
    eng::SkeletonAnimation* pudo = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonLagi = nullptr;

    uint8_t dragging = 0;
    uint8_t trophyShowing = 0;
    uint8_t pudoBusy = 0;
    // Set when the tenth delivery ends the game; Pudo takes no taps from then on.
    uint8_t ended = 0;
    int draggedItem = 0;
    int order = 0;
    int previousOrder = kNoOrder;
    int deliveries = 0;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addPudo();
    void addButtons();
    void startDrag(int item, const eng::Touch& touch, eng::Vec2 point);
    void addTrail();
    void drop(eng::Vec2 point);
    void deliver();
    void flyBack();
    void endGame();
    void leave(eng::MenuItem* pressed, int code);
    bool onBasket(eng::Vec2 point) const;
    void react(const std::string& sound, const std::string& animation);

    CarriedItem carried;
};
