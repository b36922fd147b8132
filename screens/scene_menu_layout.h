#pragma once
// Where the main menu and its exit dialog put things: points of the 1024 by
// 768 design frame (the layer itself is shifted right by the margin).

#include <array>

#include "core/custom_var.h"
#include "platform/base/geometry.h"
#include "screens/placement.h"

namespace menu_layout {

inline constexpr Placement kBackground{.picture = "SceneMenu/BGSceneMenu.jpg", .position = {512, 384}};
inline constexpr std::array<Placement, 2> kShadows{{
    {.picture = "SceneMenu/BayanganButtonMenu.png", .position = {577, 132}},
    {.picture = "SceneMenu/BayanganButtonMenu.png", .position = {816, 132}},
}};
inline constexpr Placement kBush{.picture = "SceneMenu/OrnamenSemak.png", .position = {377, 154}, .z = 1};
// Anchored at its lower edge: it squashes and hops from there.
inline constexpr Placement kTitle{.picture = "TitleGame.png", .position = {665, 525}, .z = 1, .anchor = {0.5f, 0.0f}};

inline constexpr const char* kMascotJson = "spine/Tovika.json";
inline constexpr const char* kMascotAtlas = "spine/Tovika.atlas";
inline constexpr eng::Vec2 kMascotPhone{230, 190};
inline constexpr eng::Vec2 kMascotTablet{275, 190};
inline constexpr float kMascotScale = 0.95f;

inline constexpr std::array<eng::Vec2, 3> kVegetableSlots{{{355.59f, 35.67f}, {615.82f, 30.64f}, {953.83f, 78.93f}}};
inline constexpr float kVegetableScale = 0.3f;
inline constexpr int kVegetableZ = 1;

inline constexpr int kButtonMenuZ = 1;
inline constexpr Placement kLearnButton{.picture = "SceneMenu/ButtonBelajar1.png", .position = {578, 281}};
inline constexpr Placement kPlayButton{.picture = "SceneMenu/ButtonBermain1.png", .position = {815, 281}};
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

// The exit dialog, above the menu's pictures and buttons: each part where it
// rests while hidden, and the panel's parts where they slide to when shown.
// The buttons grow in place, above the parts.
inline constexpr int kDialogZ = 2;
inline constexpr int kDialogButtonsZ = 1;
inline constexpr Placement kDim{.picture = "BGTransparan.png", .position = {512, 384}};
inline constexpr Placement kPanel{.picture = "SceneExit/PanelDialog.png", .position = {512, 1152}, .scale = 0.9f};
inline constexpr eng::Vec2 kPanelShown{512, 384};
inline constexpr Placement kDialogTitle{.picture = "TitleGame.png", .position = {512, 1274}, .scale = 0.9f};
inline constexpr eng::Vec2 kDialogTitleShown{512, 506};
inline constexpr Placement kDialogText{.picture = "SceneExit/TextExit.png", .position = {512, 1043}, .scale = 0.9f};
inline constexpr eng::Vec2 kDialogTextShown{512, 275};
inline constexpr Placement kCloseButton{.picture = "ButtonClose1.png", .position = {817, 612}};
inline constexpr Placement kReviewButton{.picture = "SceneExit/ButtonReview1.png", .position = {512, 192}};
inline constexpr const char* kExitPicture = "SceneExit/ButtonExit1.png";
// Off screen to the left while hidden; 120 points from the window's left edge when shown.
inline eng::Vec2 exitButtonHidden() { return {static_cast<float>(-480 - CustomVar::jarakX), 715}; }
inline eng::Vec2 exitButtonShown() { return {static_cast<float>(120 - CustomVar::jarakX), 715}; }
inline constexpr const char* kReviewMark = "internal/AdTrans.png";
// The mark's top and right edges meet the button's.
inline constexpr float kReviewMarkInset = 0.375f;

}  // namespace menu_layout
