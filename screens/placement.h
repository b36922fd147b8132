#pragma once
// Where a screen puts a picture: the one shape of its layout tables. Written
// with designated fields, leaving out what keeps its default:
//
//   constexpr Placement kBackground{.picture = "SceneMenu/BGSceneMenu.jpg", .position = {512, 384}};
//   constexpr Placement kTitle{.picture = "TitleGame.png", .position = {665, 525}, .z = 1, .anchor = {0.5f, 0}};
//   eng::Sprite* title = place(*this, kTitle);

#include "platform/base/geometry.h"
#include "platform/scene/node.h"
#include "platform/sprite/sprite.h"

struct Placement {
    const char* picture;
    eng::Vec2 position;  // design-frame point
    int z = 0;
    float scale = 1.0f;
    eng::Vec2 anchor{0.5f, 0.5f};
    int tag = eng::Node::kInvalidTag;
};

// The picture's sprite at its position moved by `offset`, with its scale,
// anchor and tag, added to `parent` at its z. The parent owns it.
eng::Sprite* place(eng::Node& parent, const Placement& placement, eng::Vec2 offset = {});
