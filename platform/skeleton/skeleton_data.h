#pragma once
// What the game reads from a skeletal-animation JSON export: the setup-pose
// bounds of the header, the bones, slots and region attachments of the
// default skin (for drawing the setup pose), and each animation's name and
// duration. Timelines are not interpreted beyond their key times; meshes,
// other skins, constraints and events are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0.0f;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, anticlockwise as the export writes them
    float scaleX = 1.0f, scaleY = 1.0f;
    float shearX = 0.0f, shearY = 0.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: nothing shows in the setup pose
    Color4B color;
    bool additive = false;
};

struct RegionAttachmentData {
    int slot = 0;
    std::string name;
    std::string path;  // the atlas region's name
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f;
    Color4B color;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;  // the largest key time over its timelines
};

struct SkeletonData {
    Rect bounds;  // x, y, width, height of the header
    std::string version;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<RegionAttachmentData> regions;  // default skin, region attachments only
    std::vector<AnimationData> animations;      // in file order

    const AnimationData* findAnimation(std::string_view name) const;
    const RegionAttachmentData* findRegion(int slot, std::string_view name) const;
};

// Nullopt with *error saying what is wrong (bad JSON, a missing header
// field, a field of the wrong type).
std::optional<SkeletonData> parseSkeletonJson(std::string_view json, std::string* error);

}  // namespace eng
