/*
 * Turns setup data and animation keys into a skeleton's pose at one moment. setToSetup sizes the
 * vectors and writes the local values, apply overwrites what the timelines key, and updateWorld
 * computes the world matrices from the result. The order matters: apply indexes vectors that
 * setToSetup has sized, and local changes reach the matrices only through updateWorld. IK works by
 * changing local rotations, after which the matrices that depend on them are computed again.
 * Angles are held in degrees and become radians only for the trigonometry.
 */
#include "platform/skeleton/skeleton_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float cosDeg(float d) { return std::cos(d * kDegToRad); }
float sinDeg(float d) { return std::sin(d * kDegToRad); }

// An angle's difference brought into -180..180, so constraints turn the short way.
float shortest(float degrees) { return degrees - 360.0f * std::round(degrees / 360.0f); }

// The 2 x 2 part and origin of a bone's parent, or the skeleton's own frame for a root.
struct Frame {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    static Frame of(const std::vector<BonePose>& bones, int parent) {
        // A root gets the default members, the identity, so callers need no separate case for it.
        if (parent < 0) return {};
        const BonePose& p = bones[static_cast<size_t>(parent)];
        return {p.a, p.b, p.c, p.d, p.worldX, p.worldY};
    }
    // A skeleton point in this frame's own coordinates; false when the frame is flat.
    bool toLocal(Vec2 world, Vec2& out) const {
        const float det = a * d - b * c;
        // A zero scale on either axis brings the determinant to 0, and there is no inverse to
        // divide by; solve then leaves its bones as they are.
        if (std::abs(det) < 1e-9f) return false;
        const float dx = world.x - x, dy = world.y - y;
        // The inverse of the 2 x 2 part applied to the offset. For a frame turned 90 degrees (a 0,
        // b -1, c 1, d 0) an offset of (0, 5) gives (5, 0).
        out = {(d * dx - b * dy) / det, (a * dy - c * dx) / det};
        return true;
    }
};

}  // namespace

// Writes local values only: the world fields keep what they held until updateWorld runs.
void SkeletonPose::setToSetup(const SkeletonData& data) {
    bones.resize(data.bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = data.bones[i];
        BonePose& p = bones[i];
        p.x = b.x, p.y = b.y, p.rotation = b.rotation, p.scaleX = b.scaleX, p.scaleY = b.scaleY;
        p.shearX = b.shearX, p.shearY = b.shearY;
    }
    slots.resize(data.slots.size());
    drawOrder.resize(data.slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotData& s = data.slots[i];
        slots[i].attachment = s.setupAttachment;
        slots[i].r = s.color.r / 255.0f, slots[i].g = s.color.g / 255.0f;
        slots[i].b = s.color.b / 255.0f, slots[i].a = s.color.a / 255.0f;
        drawOrder[i] = static_cast<int>(i);
    }
    ik.resize(data.ik.size());
    for (size_t i = 0; i < ik.size(); ++i) ik[i] = {data.ik[i].mix, data.ik[i].bendPositive};
    deforms.resize(data.attachments.size());
    // resize keeps the vectors already there, so offsets from an earlier animation have to be
    // emptied by hand.
    for (auto& d : deforms) d.clear();
}

// Values are written from the setup pose rather than added to the current one, so applying the
// same time twice gives the same pose, and of two timelines on one value the later wins.
// Attachment, draw order and bend direction step from key to key; the rest are interpolated.
void SkeletonPose::apply(const SkeletonData& data, const AnimationData& animation, float time) {
    float v[4];
    for (const Timeline& t : animation.timelines) {
        const CurveKeys& keys = t.keys;
        const int key = keys.keyAt(time);
        if (key < 0) continue;  // before its first key a timeline leaves the setup pose
        const auto target = static_cast<size_t>(t.target);
        switch (t.kind) {
            case TimelineKind::Attachment: slots[target].attachment = t.shown[static_cast<size_t>(key)]; continue;
            case TimelineKind::DrawOrder: {
                const std::vector<int>& order = t.orders[static_cast<size_t>(key)];
                // An empty order stands for the setup order, slot i at place i.
                if (order.empty()) {
                    for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = static_cast<int>(i);
                } else {
                    drawOrder = order;
                }
                continue;
            }
            case TimelineKind::Deform: {
                const auto k = static_cast<size_t>(key);
                std::vector<float>& out = deforms[static_cast<size_t>(t.attachment)];
                const std::vector<float>& from = t.offsets[k];
                // The last key has no successor to blend towards, so its offsets are held.
                if (k + 1 >= t.offsets.size()) {
                    out = from;
                    continue;
                }
                const std::vector<float>& to = t.offsets[k + 1];
                const float p = keys.progressAt(key, time);
                out.resize(from.size());
                // Both keys must hold equally many offsets, since to is read at each index of
                // from. Halfway between 2 and 6, p is 0.5 and the result 4.
                for (size_t i = 0; i < from.size(); ++i) out[i] = from[i] + (to[i] - from[i]) * p;
                continue;
            }
            default: break;
        }
        keys.valuesAt(time, v);
        if (t.kind == TimelineKind::Rgba || t.kind == TimelineKind::Rgb || t.kind == TimelineKind::Alpha) {
            SlotPose& s = slots[target];
            if (t.kind == TimelineKind::Alpha) {
                // An alpha timeline has a single channel, so its value is in v[0], not in v[3] as
                // for Rgba.
                s.a = v[0];
            } else {
                s.r = v[0], s.g = v[1], s.b = v[2];
                if (t.kind == TimelineKind::Rgba) s.a = v[3];
            }
            continue;
        }
        if (t.kind == TimelineKind::Ik) {
            ik[target].mix = v[0];
            ik[target].bendPositive = t.bendPositive[static_cast<size_t>(key)];
            continue;
        }
        // Bone keys are offsets from the setup pose; scale keys are factors of it.
        const BoneData& setup = data.bones[target];
        BonePose& bone = bones[target];
        switch (t.kind) {
            case TimelineKind::Rotate: bone.rotation = setup.rotation + v[0]; break;
            case TimelineKind::Translate: bone.x = setup.x + v[0], bone.y = setup.y + v[1]; break;
            case TimelineKind::TranslateX: bone.x = setup.x + v[0]; break;
            case TimelineKind::TranslateY: bone.y = setup.y + v[0]; break;
            case TimelineKind::Scale: bone.scaleX = setup.scaleX * v[0], bone.scaleY = setup.scaleY * v[1]; break;
            case TimelineKind::ScaleX: bone.scaleX = setup.scaleX * v[0]; break;
            case TimelineKind::ScaleY: bone.scaleY = setup.scaleY * v[0]; break;
            case TimelineKind::Shear: bone.shearX = setup.shearX + v[0], bone.shearY = setup.shearY + v[1]; break;
            case TimelineKind::ShearX: bone.shearX = setup.shearX + v[0]; break;
            case TimelineKind::ShearY: bone.shearY = setup.shearY + v[0]; break;
            default: break;
        }
    }
}

// Reads the parent's world fields, so the parent must have been computed before this bone in the
// same pass. The matrix columns are the bone's axes: (a, c) is x and (b, d) is y.
void SkeletonPose::boneWorld(const SkeletonData& data, size_t index) {
    const BoneData& bd = data.bones[index];
    BonePose& w = bones[index];
    // Directions of the two axes: a rotation of 30 without shear puts x at 30 and y at 120. Shear
    // moves each axis by itself.
    const float rx = w.rotation + w.shearX, ry = w.rotation + 90.0f + w.shearY;
    float la = cosDeg(rx) * w.scaleX, lb = cosDeg(ry) * w.scaleY;
    float lc = sinDeg(rx) * w.scaleX, ld = sinDeg(ry) * w.scaleY;
    if (bd.parent < 0) {
        w.a = la, w.b = lb, w.c = lc, w.d = ld, w.worldX = w.x, w.worldY = w.y;
        return;
    }
    const Frame p = Frame::of(bones, bd.parent);
    // The origin goes through the parent's whole matrix whatever the inherit mode; the modes below
    // change only the axes.
    w.worldX = p.a * w.x + p.b * w.y + p.x;
    w.worldY = p.c * w.x + p.d * w.y + p.y;
    // The parent's part this bone takes on, as a 2 x 2 matrix q.
    float qa = p.a, qb = p.b, qc = p.c, qd = p.d;
    switch (bd.inherit) {
        case Inherit::Normal: break;
        case Inherit::OnlyTranslation: qa = 1, qb = 0, qc = 0, qd = 1; break;
        case Inherit::NoRotationOrReflection: {
            // The parent's scale along its own axes, without its turn or mirror:
            // the local turn is taken back by the parent's, then given again.
            const float lenSq = p.a * p.a + p.c * p.c;
            float parentTurn = 0.0f;
            if (lenSq > 1e-4f) {
                // The determinant's size over the squared x axis is the ratio of height to width.
                // A parent scaled 2 by 3 gives 6 / 4 = 1.5, so the second column, square to the
                // first, gets length 3. Taking the absolute value drops a mirror.
                const float s = std::abs(p.a * p.d - p.b * p.c) / lenSq;
                qb = -p.c * s, qd = p.a * s;
                parentTurn = std::atan2(p.c, p.a) * kRadToDeg;
            } else {
                // The parent's x axis has collapsed and has no direction, so the turn is read from
                // its y axis, which stands 90 degrees ahead.
                qa = 0, qc = 0;
                parentTurn = std::atan2(p.d, p.b) * kRadToDeg - 90.0f;
            }
            la = cosDeg(rx - parentTurn) * w.scaleX, lb = cosDeg(ry - parentTurn) * w.scaleY;
            lc = sinDeg(rx - parentTurn) * w.scaleX, ld = sinDeg(ry - parentTurn) * w.scaleY;
            break;
        }
        case Inherit::NoScale:
        case Inherit::NoScaleOrReflection: {
            // The parent's turn only: where it would point this bone's x axis, at unit length.
            float za = p.a * cosDeg(w.rotation) + p.b * sinDeg(w.rotation);
            float zc = p.c * cosDeg(w.rotation) + p.d * sinDeg(w.rotation);
            const float len = std::sqrt(za * za + zc * zc);
            // A direction this short is left undivided, which keeps a collapsed parent from
            // producing huge or undefined values.
            if (len > 1e-5f) za /= len, zc /= len;
            const bool mirrored = bd.inherit == Inherit::NoScale && p.a * p.d - p.b * p.c < 0.0f;
            const float side = mirrored ? -1.0f : 1.0f;
            // The second column is the first turned by 90 degrees, so q has no scale or shear. For
            // NoScale under a mirrored parent it is negated, which keeps the mirror.
            qa = za, qc = zc, qb = -zc * side, qd = za * side;
            // The turn is in q already; the local part keeps shear and scale.
            la = cosDeg(w.shearX) * w.scaleX, lb = cosDeg(90.0f + w.shearY) * w.scaleY;
            lc = sinDeg(w.shearX) * w.scaleX, ld = sinDeg(90.0f + w.shearY) * w.scaleY;
            break;
        }
    }
    // The product of q and the local matrix: the local axes are carried through what was taken
    // from the parent.
    w.a = qa * la + qb * lc;
    w.b = qa * lb + qb * ld;
    w.c = qc * la + qd * lc;
    w.d = qc * lb + qd * ld;
}

// Changes only the local rotations of one or two bones, by the share that mix gives. It reads
// world transforms, so these must be up to date on entry, and the caller has to recompute them
// afterwards.
void SkeletonPose::solve(const SkeletonData& data, const IkConstraintData& constraint, const IkPose& pose) {
    // Written as a negation so that a NaN mix leaves here too, along with zero and negative ones.
    if (!(pose.mix > 0.0f)) return;
    const BonePose& target = bones[static_cast<size_t>(constraint.target)];
    const Vec2 aim{target.worldX, target.worldY};
    const auto first = static_cast<size_t>(constraint.bones[0]);
    BonePose& parent = bones[first];
    Vec2 local;
    // The bone's x, y and rotation are relative to its own parent, so the target is brought into
    // that frame before angles are compared.
    if (!Frame::of(bones, data.bones[first].parent).toLocal(aim, local)) return;
    const Vec2 toAim{local.x - parent.x, local.y - parent.y};

    if (constraint.bones.size() == 1) {
        // Point the bone's x axis at the target.
        float angle = std::atan2(toAim.y, toAim.x) * kRadToDeg - parent.shearX;
        // A negative scaleX makes the x axis point backwards, so half a turn more brings it onto
        // the target.
        if (parent.scaleX < 0.0f) angle += 180.0f;
        // From 170 to -170 the plain difference is -340; shortest makes it 20, and a mix of 0.5
        // turns the bone by 10.
        parent.rotation += shortest(angle - parent.rotation) * pose.mix;
        return;
    }
    // Two bones: the triangle of the parent's reach to the child, the child's
    // length and the distance to the target, bent the way the pose says.
    BonePose& child = bones[static_cast<size_t>(constraint.bones[1])];
    const BoneData& childData = data.bones[static_cast<size_t>(constraint.bones[1])];
    // The child need not lie on the parent's x axis: at (3, 4) with unit scale the reach is 5 and
    // its offset about 53 degrees, which is taken off the parent's angle below.
    const float ux = parent.scaleX * child.x, uy = parent.scaleY * child.y;
    const float l1 = std::sqrt(ux * ux + uy * uy);
    const float l2 = childData.length * std::abs(child.scaleX * parent.scaleX);
    // Both lengths divide the cosine below; without a reach or a length there is no triangle, and
    // both bones stay put.
    if (l1 < 1e-6f || l2 < 1e-6f) return;
    const float reachOffset = std::atan2(uy, ux);
    const float dd = toAim.x * toAim.x + toAim.y * toAim.y;
    // The law of cosines for the turn at the joint, 0 being straight. Lengths 3 and 4 with a
    // distance of 5 give 0, a bend of 90 degrees. A target at 10 gives 3.125, clamped to 1, so the
    // bones stretch straight towards it; one too near clamps to -1 and folds them.
    const float cosBend = std::clamp((dd - l1 * l1 - l2 * l2) / (2.0f * l1 * l2), -1.0f, 1.0f);
    const float bend = std::acos(cosBend) * (pose.bendPositive ? 1.0f : -1.0f);
    // The direction to the target less the angle the bent child adds. In the 3, 4, 5 case that is
    // atan2(4, 3), about 53 degrees, so the first bone aims that far to one side.
    const float first1 = std::atan2(toAim.y, toAim.x) - std::atan2(l2 * std::sin(bend), l1 + l2 * std::cos(bend));
    const float parentAngle = (first1 - reachOffset) * kRadToDeg - parent.shearX;
    // The child's direction in the parent's frame, its scale taken back out.
    const float inParent = first1 + bend - parentAngle * kDegToRad;
    const float sx = parent.scaleX != 0.0f ? parent.scaleX : 1.0f, sy = parent.scaleY != 0.0f ? parent.scaleY : 1.0f;
    const float childAngle = std::atan2(std::sin(inParent) / sy, std::cos(inParent) / sx) * kRadToDeg - child.shearX;
    // Both angles were worked out for a full solution before either rotation changes; each is then
    // mixed separately.
    parent.rotation += shortest(parentAngle - parent.rotation) * pose.mix;
    child.rotation += shortest(childAngle - child.rotation) * pose.mix;
}

// All matrices come first because solve reads them. Constraints run in data order, each seeing the
// bones as the ones before it left them.
void SkeletonPose::updateWorld(const SkeletonData& data) {
    for (size_t i = 0; i < bones.size(); ++i) boneWorld(data, i);
    for (size_t k = 0; k < data.ik.size(); ++k) {
        const IkConstraintData& c = data.ik[k];
        solve(data, c, ik[k]);
        // Parents come before children, so the bones from the first one on hold every one it moved.
        for (size_t i = static_cast<size_t>(c.bones[0]); i < bones.size(); ++i) boneWorld(data, i);
    }
}

}  // namespace eng
