#pragma once
// The intro: a cabbage and the title rise and bounce, six vegetables rise,
// react and fly off, the cabbage's leaves tear off one by one and the title
// grows to full size; after 11.75 s it fades to the main menu. The child
// only watches: touches are claimed and ignored, keys are ignored.

#include <array>
#include <cstdint>

#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneLoading : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneLoading>(); }
    const char* className() const override { return "SceneLoading"; }
    bool init() override;

    static constexpr int kVegetables = 6;
    static constexpr int kRising = 6;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    // Vegetable i's reaction: "Klik1<name>" once, then "Idle<name>" looped.
    void actionSayur(int i);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyPressed(int keyCode, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

    // The nodes, owned by the layer through the scene graph.
    eng::LayerColor* backdrop = nullptr;
    eng::Sprite* kubisBawah = nullptr;
    eng::Sprite* kubisBelakang = nullptr;
    eng::Sprite* kubisDepan = nullptr;
    eng::Sprite* kubisKanan = nullptr;
    eng::Sprite* kubisKiri = nullptr;
    eng::Sprite* title = nullptr;
    // In rising order: bottom, back, title, right, left, front.
    std::array<eng::Sprite*, kRising> rising{};
    std::array<eng::SkeletonAnimation*, kVegetables> sayur{};
    std::array<eng::Vec2, kVegetables> flyTargets{};

protected:
    void beforeListeners() override;

private:
    void addBackdrop();
    void addPictures();
    void addVegetables();
    void playSounds();
    void playPictures();
    void playVegetables();
};
