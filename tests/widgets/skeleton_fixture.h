#pragma once
// A skeleton in the real export format: header bounds (-50, -10, 100, 200),
// one region attachment, and animations whose lengths come from keys of
// different timeline kinds:
//   "Jump"  1.26 s (bone rotate and translate keys; not a whole number of frames)
//   "Idle"  2.0 s  (slot colour, deform and draw-order keys)
//   "Wave"  0.9 s  (newer layout: keys without times, ik and nested attachment timelines)
// The atlas is in the older indented layout; its page "hero.png" lies beside it.

#include <string>

inline constexpr float kJumpSeconds = 1.26f;
inline constexpr float kIdleSeconds = 2.0f;
inline constexpr float kWaveSeconds = 0.9f;

inline const std::string kHeroJson = R"({
  "skeleton": { "hash": "fixture", "spine": "3.8.99", "x": -50, "y": -10, "width": 100, "height": 200, "images": "./" },
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 20 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "hero", "color": "ffffff80" } ],
  "skins": [ { "name": "default", "attachments": { "body": {
      "hero": { "x": 0, "y": 80, "width": 100, "height": 200 },
      "hero-mesh": { "type": "mesh", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0], "hull": 1 } } } } ],
  "animations": {
    "Jump": { "bones": { "body": {
        "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 10, "curve": [0.25, 0, 0.75, 1] } ],
        "translate": [ { "x": 0, "y": 0 }, { "time": 1.26, "x": 0, "y": 5 } ] } } },
    "Idle": {
      "slots": { "body": { "color": [ { "time": 0.25, "color": "ffffffff" }, { "time": 2.0, "color": "ff0000ff" } ] } },
      "deform": { "default": { "body": { "hero": [ { "time": 0.75, "vertices": [1, 2] } ] } } },
      "drawOrder": [ { "time": 1.0, "offsets": [ { "slot": "body", "offset": 0 } ] } ] },
    "Wave": {
      "ik": { "aim": [ { "mix": 1 }, { "time": 0.9, "mix": 0 } ] },
      "attachments": { "default": { "body": { "hero": { "sequence": [ { "time": 0.4, "index": 1 } ] } } } },
      "events": [ { "time": 0.3, "name": "step" } ] }
  }
}
)";

inline const std::string kHeroAtlas = R"(
hero.png
size: 256,256
format: RGBA8888
filter: Linear,Linear
repeat: none
hero
  rotate: false
  xy: 2, 2
  size: 100, 200
  orig: 100, 200
  offset: 0, 0
  index: -1
)";
