#pragma once
// Where the main menu and its exit dialog put things: points of the 1024 by
// 768 design frame (the layer itself is shifted right by the margin).

#include <array>

#include "core/custom_var.h"
#include "platform/base/geometry.h"

namespace menu_layout {

struct Picture {
    const char* name;
    eng::Vec2 position;
    int z;
};

inline constexpr Picture kBackground{"SceneMenu/BGSceneMenu.jpg", {512, 384}, 0};
inline constexpr const char* kShadowPicture = "SceneMenu/BayanganButtonMenu.png";
inline constexpr std::array<eng::Vec2, 2> kShadowPositions{{{577, 132}, {816, 132}}};
inline constexpr Picture kBush{"SceneMenu/OrnamenSemak.png", {377, 154}, 1};
inline constexpr Picture kTitle{"TitleGame.png", {665, 525}, 1};

inline constexpr const char* kMascotJson = "spine/Tovika.json";
inline constexpr const char* kMascotAtlas = "spine/Tovika.atlas";
inline constexpr eng::Vec2 kMascotPhone{230, 190};
inline constexpr eng::Vec2 kMascotTablet{275, 190};
inline constexpr float kMascotScale = 0.95f;

inline constexpr std::array<eng::Vec2, 3> kVegetableSlots{{{355.59f, 35.67f}, {615.82f, 30.64f}, {953.83f, 78.93f}}};
inline constexpr float kVegetableScale = 0.3f;
inline constexpr int kVegetableZ = 1;

inline constexpr int kButtonMenuZ = 1;
inline constexpr Picture kLearnButton{"SceneMenu/ButtonBelajar1.png", {578, 281}, 0};
inline constexpr Picture kPlayButton{"SceneMenu/ButtonBermain1.png", {815, 281}, 0};
inline constexpr const char* kParentsPicture = "SceneMenu/ButtonKhususOrangTua1.png";
inline constexpr const char* kTrophyPicture = "SceneMenu/ButtonTropi1.png";
// Kept at a fixed distance from the window's right edge.
inline eng::Vec2 parentsButton() { return {static_cast<float>(CustomVar::jarakX + 874), 38}; }
inline eng::Vec2 trophyButton() { return {static_cast<float>(CustomVar::jarakX + 964), 698}; }
inline eng::Vec2 sideAdsShop() { return {static_cast<float>(CustomVar::jarakX + 964), 605}; }
inline constexpr int kSideAdsZ = 99;

inline constexpr const char* kPromoJson = "internal/data/ScenePromo/ButtonPromo.json";
inline constexpr const char* kPromoAtlas = "internal/data/ScenePromo/ButtonPromo.atlas";
inline constexpr eng::Vec2 kPromoBelowTrophy{0, -220};
inline constexpr float kPromoScale = 0.8f;
inline constexpr int kPromoZ = 1;
inline constexpr const char* kPromoMark = "internal/AdColor.png";
inline constexpr eng::Vec2 kPromoMarkOffset{0, 40};
inline constexpr float kAdMarkScale = 0.75f;

// The exit dialog: where each part rests while hidden and while shown.
struct DialogPart {
    const char* picture;
    eng::Vec2 hidden;
    eng::Vec2 shown;
};
inline constexpr int kDialogZ = 2;
inline constexpr int kDialogMenuZ = 5;
inline constexpr float kDialogScale = 0.9f;
inline constexpr DialogPart kDim{"BGTransparan.png", {512, 384}, {512, 384}};
inline constexpr DialogPart kPanel{"SceneExit/PanelDialog.png", {512, 1152}, {512, 384}};
inline constexpr DialogPart kDialogTitle{"TitleGame.png", {512, 1274}, {512, 506}};
inline constexpr DialogPart kDialogText{"SceneExit/TextExit.png", {512, 1043}, {512, 275}};
inline constexpr DialogPart kCloseButton{"ButtonClose1.png", {817, 612}, {817, 612}};
inline constexpr DialogPart kReviewButton{"SceneExit/ButtonReview1.png", {512, 192}, {512, 192}};
inline constexpr const char* kExitPicture = "SceneExit/ButtonExit1.png";
// Off screen to the left while hidden; 120 points from the window's left edge when shown.
inline eng::Vec2 exitButtonHidden() { return {static_cast<float>(-480 - CustomVar::jarakX), 715}; }
inline eng::Vec2 exitButtonShown() { return {static_cast<float>(120 - CustomVar::jarakX), 715}; }
inline constexpr const char* kReviewMark = "internal/AdTrans.png";
// The mark's top and right edges meet the button's.
inline constexpr float kReviewMarkInset = 0.375f;

}  // namespace menu_layout
