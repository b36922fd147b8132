#pragma once
// An animation's timelines as read from either export layout. Keys hold
// one or more values each; the curve of a key leads to the next one.
// Bézier control points are kept in absolute time and value, whichever way
// the file wrote them, so one evaluation serves both layouts.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

enum class CurveKind : uint8_t { Linear, Stepped, Bezier };

struct CurveKeys {
    int width = 1;                  // values per key
    std::vector<float> times;       // ascending
    std::vector<float> values;      // width per key
    std::vector<CurveKind> curves;  // per key
    std::vector<float> bezier;      // 4 per value of a key: cx1, cy1, cx2, cy2

    size_t size() const { return times.size(); }
    // The key at or before t; -1 before the first.
    int keyAt(float t) const;
    // The timeline's values at t (t at or after the first key).
    void valuesAt(float t, float* out) const;
    // Of a key whose value runs from 0 to 1 (deform keys): how far along t is.
    float progressAt(int key, float t) const;
};

enum class TimelineKind : uint8_t {
    Rotate, Translate, TranslateX, TranslateY, Scale, ScaleX, ScaleY, Shear, ShearX, ShearY,
    Rgba, Rgb, Alpha, Attachment, Deform, DrawOrder, Ik,
};

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;      // a bone, a slot or an IK constraint
    int attachment = -1; // deform: the attachment whose vertices move
    CurveKeys keys;          // the values; for deform and attachment keys, the times (and deform curves)
    std::vector<int> shown;                   // attachment keys: the attachment shown, -1 for none
    std::vector<std::vector<int>> orders;     // draw order keys: slot per position; empty for the setup order
    std::vector<std::vector<float>> offsets;  // deform keys: vertex offsets, full length
    std::vector<bool> bendPositive;           // IK keys
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;  // the largest key time over its timelines
    std::vector<Timeline> timelines;
};

}  // namespace eng
