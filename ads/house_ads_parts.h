#pragma once
// What the side panel and the exit popup share: the ad mark and buttons made
// from plain picture files.

#include "core/tarvo_res.h"

namespace house_ads {

inline constexpr const char* kAdMark = "internal/AdColor.png";
inline constexpr float kAdMarkScale = 0.75f;
// A mark inside a button's corner: its centre 0.375 of its own size in from both edges.
inline constexpr float kCornerInset = 0.375f;

inline eng::Ptr<eng::Sprite> adMark(float scale = kAdMarkScale) {
    eng::Ptr<eng::Sprite> mark = eng::Sprite::create(kAdMark);
    mark->setScale(scale);
    return mark;
}

inline eng::Ptr<eng::MenuItemSprite> plainButton(const char* picture, TarvoRes::Handler handler,
                                                 int anchor = TarvoRes::kAnchorCentre) {
    return TarvoRes::createButton(picture, std::move(handler), anchor, TarvoRes::kPlainFile);
}

}  // namespace house_ads
