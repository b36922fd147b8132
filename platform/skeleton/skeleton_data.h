#pragma once
// What the game reads from a skeletal-animation JSON export: the setup-pose
// bounds of the header, the bones (with how each inherits its parent's
// transform), slots, the default skin's region, mesh and clipping
// attachments, IK constraints, and each animation's name, duration and
// timelines. Both the older export layout (3.x) and the newer one (4.x) are
// read. Other skins, other constraints, events and unknown attachment or
// timeline kinds are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/skeleton/animation_data.h"

namespace eng {

// How much of its parent's transform a bone takes on.
enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0.0f;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, anticlockwise as the export writes them
    float scaleX = 1.0f, scaleY = 1.0f;
    float shearX = 0.0f, shearY = 0.0f;
    Inherit inherit = Inherit::Normal;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: nothing shows in the setup pose
    int setupAttachment = -1;  // that attachment in SkeletonData::attachments, -1 for none
    Color4B color;
    bool additive = false;
};

enum class AttachmentKind { Region, Mesh, Clipping };

// Vertices of a mesh or clipping polygon: in the slot's bone space, or
// weighted over several bones ("bones" holds, per vertex, the count and the
// bone indexes; "values" holds x, y, weight per influence).
struct VertexData {
    int count = 0;
    std::vector<int> bones;     // empty: not weighted
    std::vector<float> values;  // x, y per vertex; or x, y, weight per influence
    bool weighted() const { return !bones.empty(); }
    // Floats a deform key holds: x, y per vertex or per influence.
    size_t deformLength() const { return weighted() ? values.size() / 3 * 2 : values.size(); }
};

struct AttachmentData {
    AttachmentKind kind = AttachmentKind::Region;
    int slot = 0;
    std::string name;
    std::string path;  // the atlas region's name
    Color4B color;
    // Region: the picture's rectangle about (x, y) in the bone's space.
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f;
    // Mesh and clipping polygon.
    VertexData vertices;
    std::vector<float> uvs;  // per vertex u, v over the whole picture, v down
    std::vector<uint16_t> triangles;
    int endSlot = -1;  // clipping: the last slot it clips
    // Whose deform keys move this mesh: itself, or the mesh a linked mesh follows.
    int deformSource = -1;
};

struct IkConstraintData {
    std::string name;
    int order = 0;
    std::vector<int> bones;  // one or two, parent first
    int target = 0;
    float mix = 1.0f;
    bool bendPositive = true;
};

struct SkeletonData {
    Rect bounds;  // x, y, width, height of the header
    std::string version;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;  // the default skin
    std::vector<IkConstraintData> ik;         // in the order they apply
    std::vector<AnimationData> animations;    // in file order

    const AnimationData* findAnimation(std::string_view name) const;
    // An index into attachments; -1 when the slot has none of that name.
    int findAttachment(int slot, std::string_view name) const;
};

// Nullopt with *error saying what is wrong (bad JSON, a missing header
// field, a field of the wrong type).
std::optional<SkeletonData> parseSkeletonJson(std::string_view json, std::string* error);

}  // namespace eng
