#pragma once
// Learn the names: the 21 vegetables on their grid. A tap presents one (it
// flies to the centre, says its name and flies home); the watering can
// dropped on one waters and presents it with a funny sound; the shovel digs
// one out and throws it away, and it pops back home. A button switches
// between drawings and photographs. The 15th presentation of a visit earns
// the trophy for learning the names.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_tables.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/carried_item.h"
#include "screens/screen_frame.h"

class SceneBelajarSayur : public ScreenFrame {
public:
    static constexpr int kVegetables = static_cast<int>(game::kVegetables.size());
    static constexpr int kTrophy = 0;
    static constexpr int kPresentationsForTrophy = 15;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBelajarSayur>(); }
    const char* className() const override { return "SceneBelajarSayur"; }
    bool init() override;

    // Where vegetable i stands on the grid.
    static eng::Vec2 homeOf(int index);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void unShow();

    void ButtonBackCallback(eng::MenuItem* sender);
    // The photo-mode button's: switches to the photographs.
    void ButtonIlustrasiCb(eng::MenuItem* sender);
    // The illustration-mode button's: switches to the drawings.
    void ButtonAsliCb(eng::MenuItem* sender);

    void activateSayur(int index);
    void actionSayur(int index);
    void returnSayur(int index);
    void idleSayur(int index);
    void polosSayur(int index);
    void buang(int index);
    void nyekop(int index, int vegetableZ, int shovelZ);
    void decSekop();
    void activateSiram();
    void deactivateSiram();
    void siramsiram();
    void sTung();
    void sBuang();

    bool shovelHeld() const { return carried.carries(shovel); }
    bool canHeld() const { return carried.carries(can); }

    std::array<std::string, kVegetables> names;
    std::array<eng::SkeletonAnimation*, kVegetables> sayur{};
    std::array<eng::Sprite*, kVegetables> photos{};
    eng::Sprite* background = nullptr;
    eng::Sprite* shovelShadow = nullptr;
    eng::Sprite* canShadow = nullptr;
    eng::Sprite* shovel = nullptr;
    eng::Sprite* can = nullptr;
    eng::Sprite* tiltedCan = nullptr;
    eng::Sprite* dimmer = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    // Shows the drawings; visible in photo mode.
    eng::MenuItemSprite* illustrationButton = nullptr;
    // Shows the photographs; visible in illustration mode.
    eng::MenuItemSprite* photoButton = nullptr;
    std::vector<eng::Sprite*> icons;

    CarriedItem carried;
    int presented = 0;
    int count = 0;
    int dropPhase = -2;
    uint8_t trophyShowing = 0;
    uint8_t pouring = 0;
    uint8_t watered = 0;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addVegetables();
    void addButtons();
    void wiggleIcons();
    void applyModeDisplay();
    void popIn(int lastDraw, double firstPop);
    void take(eng::Sprite* tool, const eng::Touch& touch, eng::Vec2 point);
    void dropCan();
    void dropShovel();
    void sendToolHome(eng::Sprite* tool);
    void switchMode(eng::MenuItemSprite* pressed, eng::MenuItemSprite* other);
    int firstVegetableMeeting(const eng::Node* tool) const;
    eng::Sprite* shadowOf(const eng::Sprite* tool) const { return tool == shovel ? shovelShadow : canShadow; }
};
