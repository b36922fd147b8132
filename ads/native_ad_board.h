#pragma once
// The native-ad boards: the small decorated board with the current ad that
// the learn selector and the activity screens (all but spelling) build into
// their layer. One builder; each screen is one row of the table in
// native_ad_board.cpp.
//
// How a screen uses it (engine thread):
//
//   // in init(), after its own pictures, labels and buttons, before playOpening():
//   board_ = NativeAdBoard::add(this, NativeAdBoard::Row::SceneBermain2CepatTepat);
//
//   // first thing in the touch-began handler, before the freeze test:
//   bool SceneBermain2CepatTepat::onTouchBegan(eng::Touch* touch, eng::Event* event) {
//       const eng::Vec2 point = touchInLayer(touch);
//       board_.handleTouch(point);  // never claims the touch
//       if (freeze) return false;
//       ...
//
//   // the cooking screen only, in afterOpening(): the board slides in.
//   board_.afterOpening();
//
// The board asks `NativeAds` for its content once, while it is built, and
// keeps that ad until the screen is left; the tap opens what was handed out.

#include "platform/base/geometry.h"

namespace eng {
class Node;
class Sprite;
class Label;
}  // namespace eng

struct NativeAdBoard {
    // One per screen that has a board.
    enum class Row {
        ScenePilihBelajar,
        SceneBelajarSayur,
        SceneBermain1TebakGambar,
        SceneBermain2CepatTepat,
        SceneBermain3BelanjaSayur,
        SceneBermain4Memasak,
        SceneBermain4Memasak1Makan,
        SceneBermain5AyoBerkebun,
    };

    // Builds the row's board into the layer (z 0) and starts its entrance.
    static NativeAdBoard add(eng::Node* layer, Row row);

    // A point of the layer's frame inside the board (or its second area)
    // opens the ad. The touch is never claimed: the screen goes on with its
    // freeze test and its own hit tests either way. True when it opened.
    bool handleTouch(eng::Vec2 pointInLayer) const;
    // The cooking screen's board slides in when the opening ends; nothing on other rows.
    void afterOpening() const;

    Row row = Row::ScenePilihBelajar;
    // All owned by the layer; null before add().
    eng::Node* board = nullptr;       // the board picture (the flag on the eating screen)
    eng::Sprite* badge = nullptr;     // "native_data/NativeAd.png", the tap's sender
    eng::Sprite* icon = nullptr;      // the advertiser's icon, or the fixed offline one
    eng::Label* name = nullptr;       // the advertiser's name, on four rows
    eng::Label* title = nullptr;      // the ad's title, on four rows
    eng::Node* secondArea = nullptr;  // also hit: the quiz's icon panel, the eating screen's icon
};
