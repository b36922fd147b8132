#pragma once
// The native-ad boards: the small decorated board with the current ad that
// the learn selector and the activity screens (all but spelling) build into
// their layer. One builder; each screen is one row of the table in
// native_ad_board.cpp.
//
// How a screen uses it (engine thread), through its screen frame:
//
//   // creation step 10, in init(): after its own pictures, labels and
//   // buttons, before playOpening():
//   addNativeAdBoard(NativeAdBoard::Row::SceneBermain2CepatTepat);
//
//   // nothing in the touch handler: from then on the frame tests the board
//   // first on every touch-began, before the screen's onTouchBegan and its
//   // freeze test, and the touch goes on to the screen either way.
//
//   // the cooking screen only, in afterOpening(): the board slides in.
//   nativeAdBoard().afterOpening();
//
// Without the frame: `NativeAdBoard::add(layer, row)` builds it, and
// `handleTouch(pointInLayer)` first in touch-began tests it.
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
