#pragma once
// The eating screen after the cooking game: the dish just cooked lies in a
// bowl in front of Pudo; dragged into Pudo's mouth it is eaten, Pudo chews
// and cheers, and the five-star result follows with a play-again button that
// starts a new cooking game. It counts no use and awards nothing.

#include <cstdint>

#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/carried_item.h"
#include "screens/screen_frame.h"

class SceneBermain4Memasak1Makan : public ScreenFrame {
public:
    static constexpr int kCloseToCooking = 0, kCloseToSelector = 1, kClosePlayAgain = 2;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain4Memasak1Makan>(); }
    const char* className() const override { return "SceneBermain4Memasak1Makan"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void unfreeze();
    void pudoMakan();
    void klikPudo();
    void finish();
    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonLagiCallback(eng::MenuItem* sender);
    void playClosing();
    void afterClosing();

    // Where a dropped dish is eaten: above the plate, from its left edge.
    eng::Rect mouthArea() const;

    uint8_t busy = 0;
    uint8_t eaten = 0;
    // A drop reached the mouth: the dish is on its way in and cannot be taken again.
    uint8_t dishInMouth = 0;
    CarriedItem carried;

    eng::SkeletonAnimation* pudo = nullptr;
    eng::Sprite* dish = nullptr;
    eng::Sprite* plate = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonLagi = nullptr;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addButtons();
    void dropDish();
    void sendDishHome();
    void cheer();
    void leaveFor(int code);
};
