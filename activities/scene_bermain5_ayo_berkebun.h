#pragma once
// The gardening game: eight plots in two rows. The shovel digs a plot, a seed
// (carrot, cabbage or pumpkin) plants it, the shovel covers it; the plant then
// grows only while the watering can pours over it. A ripe plant is tapped to
// harvest it, and the vegetable dragged into the basket frees its plot. A
// full field of one vegetable and the first basket ever earn trophies. On the
// first visit (and after the help button) a tutorial walks through one cycle
// on the first plot.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/garden_plot.h"
#include "core/tarvo_audio.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/carried_item.h"
#include "screens/screen_frame.h"

class SceneBermain5AyoBerkebun : public ScreenFrame {
public:
    static constexpr int kPlots = 8;
    static constexpr int kSeeds = 3;
    static constexpr int kFirstFieldTrophy = 9;
    static constexpr int kFirstBasketTrophy = 12;
    // A harvested vegetable's tag once it lies in the basket.
    static constexpr int kInBasket = 8;
    static constexpr float kWateredTimeScale = 0.2f;
    static constexpr float kRipeTimeScale = 0.85f;
    // Close codes.
    static constexpr int kCloseBack = 0, kCloseHelp = 1;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain5AyoBerkebun>(); }
    const char* className() const override { return "SceneBermain5AyoBerkebun"; }
    bool init() override;

    // Where plot k lies.
    static eng::Vec2 plotAt(int plot);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void unwait();
    void unShow();
    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonHelpCallback(eng::MenuItem* sender);

    void actionTanah(int plot);
    void initTanah(int plot);
    void ambil(int plot);
    void changeTag(int harvest);
    void cekTrophyAwal();
    void siramsiram();
    void sirampalsu();
    void sDrop();

    // The tutorial's guide and its narrations.
    void helps();
    void sPilihBibit();
    void sTanam();
    void sSiram();
    void sSiapPanen();

    garden::PlotState stateOf(int plot) const { return static_cast<garden::PlotState>(plots[plot]->getTag()); }
    bool shovelHeld() const { return carried.carries(shovel); }
    bool canHeld() const { return carried.carries(can); }
    // The seed or harvested vegetable the finger holds, or −1.
    int heldSeed() const;
    int heldHarvest() const;

    std::array<eng::SkeletonAnimation*, kPlots> plots{};
    std::array<int, kPlots> plotVegetable{};
    std::vector<eng::SkeletonAnimation*> harvested;
    std::vector<eng::Sprite*> probes;
    std::array<eng::Sprite*, kSeeds> seeds{};
    std::array<eng::Sprite*, kSeeds> seedShadows{};
    eng::Sprite* background = nullptr;
    eng::Sprite* basketShadow = nullptr;
    eng::Sprite* basketBack = nullptr;
    eng::Sprite* basketFront = nullptr;
    eng::Sprite* shovelShadow = nullptr;
    eng::Sprite* shovel = nullptr;
    eng::Sprite* canShadow = nullptr;
    eng::Sprite* can = nullptr;
    eng::Sprite* tiltedCan = nullptr;
    eng::Sprite* spotlight = nullptr;
    eng::ClippingNode* clipper = nullptr;
    eng::LayerColor* dim = nullptr;
    std::array<eng::Sprite*, kSeeds> arrows{};
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonHelp = nullptr;

    CarriedItem carried;
    uint8_t waiting = 0;
    uint8_t pouring = 0;
    uint8_t tutorial = 0;
    uint8_t trophyShowing = 0;
    int tutorialStep = 1;
    unsigned int pourId = TarvoAudio::kNoEffect;
    int dropPhase = -2;

protected:
    void onBackKey() override;

private:
    // Whether a drop looks for a target: a cancelled touch lets go away from every one.
    enum class Release { AtFinger, AwayFromTargets };

    void addPlots();
    void addPictures();
    void addButtons();
    void addTutorialOverlay();
    // Falling drops show and remove themselves; probes are invisible and kept in the probe list.
    enum class Drops { Falling, Probes };
    void addDrops(Drops kind);
    void take(eng::Node* item, const eng::Touch& touch, eng::Vec2 point, int z);
    bool takeTool(eng::Sprite* tool, const eng::Touch& touch, eng::Vec2 point, int z);
    void playSoil(int plot, const std::string& animation);
    int plotTaking(const eng::Node* item, garden::Tool tool) const;
    void letGoOf(eng::Node* item, Release how);
    void dropSeed(int seed, Release how);
    void dropHarvest(int harvest, Release how);
    void dropShovel(Release how);
    void dropCan();
    void water();
    void startPour();
    void stopPour();
    enum class Which { EveryWatered, GrowingOnly };
    void pauseWateredPlots(Which which);
    void tapRipe(int plot);
    void ripen(int plot);
    enum class AfterCanHome { Nothing, Guide };
    void takeCanHome(AfterCanHome then);
    bool fieldFullOf(int vegetable) const;
    void growShadowBack(eng::Sprite* shadow, double wait, double grow);
    eng::Sprite* shadowOf(const eng::Node* item) const;

    // The tutorial's parts.
    bool tutorialTouchBegan(const eng::Touch& touch, eng::Vec2 point);
    void spotlightOn(const eng::Node* target);
    void fadeOverlay(double seconds);
    void stopOverlay();
    void guideLater(double seconds);
    void endTutorial();
};
