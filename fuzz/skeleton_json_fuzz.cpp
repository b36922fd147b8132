// A skeletal-animation JSON export, as the package or a damaged file holds it:
// read, then every animation posed at its start, middle and end and turned
// into the pieces the renderer draws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_geometry.h"
#include "platform/skeleton/skeleton_pose.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto skeleton = eng::parseSkeletonJson(json, &error);
    if (!skeleton) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // The index checks come before any posing, so an index out of range stops here and is not used
    // further down. The counts are ints because a signed -1 compared with a size_t would turn into
    // a huge number.
    const int bones = static_cast<int>(skeleton->bones.size());
    const int slots = static_cast<int>(skeleton->slots.size());
    // -1 is the one value outside the list that a parent may hold; a slot's bone has no such
    // exception.
    for (const eng::BoneData& b : skeleton->bones)
        if (b.parent < -1 || b.parent >= bones) __builtin_trap();
    for (const eng::SlotData& s : skeleton->slots)
        if (s.bone < 0 || s.bone >= bones) __builtin_trap();
    const auto attachments = static_cast<int>(skeleton->attachments.size());
    for (const eng::AttachmentData& r : skeleton->attachments) {
        if (r.slot < 0 || r.slot >= slots) __builtin_trap();
        if (r.deformSource < 0 || r.deformSource >= attachments) __builtin_trap();
        for (uint16_t t : r.triangles)
            if (t >= r.vertices.count) __builtin_trap();
        // The list is a chain of runs, each a count followed by that many bone indices. For 2, 0,
        // 3, 1, 5 the first run names bones 0 and 3, the step of 3 lands on the count 1, and the
        // second run names bone 5.
        for (size_t i = 0; i < r.vertices.bones.size(); i += static_cast<size_t>(r.vertices.bones[i]) + 1)
            for (int k = 1; k <= r.vertices.bones[i]; ++k)
                if (r.vertices.bones[i + static_cast<size_t>(k)] >= bones) __builtin_trap();
    }
    for (const eng::IkConstraintData& c : skeleton->ik)
        for (int b : c.bones)
            if (b < 0 || b >= bones) __builtin_trap();

    eng::AtlasRegion region;
    region.width = region.height = region.originalWidth = region.originalHeight = 8;
    // One pointer per attachment, all to the same local region, which must outlive the list.
    const std::vector<const eng::AtlasRegion*> regions(skeleton->attachments.size(), &region);
    eng::SkeletonPose pose;
    std::vector<eng::PosedPiece> pieces;
    for (const eng::AnimationData& a : skeleton->animations) {
        for (float t : {0.0f, a.duration * 0.5f, a.duration}) {
            // The pose object is reused, so each sample starts again from the setup pose and
            // carries nothing over from the one before. The geometry comes last because it is
            // built from the updated pose.
            pose.setToSetup(*skeleton);
            pose.apply(*skeleton, a, t);
            pose.updateWorld(*skeleton);
            eng::skeletonGeometry(*skeleton, regions, pose, 0.5f, pieces);
            for (const eng::PosedPiece& p : pieces)
                for (uint16_t i : p.triangles)
                    if (i >= p.points.size()) __builtin_trap();
        }
    }
    return 0;
}
