/*
 * Samples keyed curves at a given time. keyAt() picks the last key at or before t, valuesAt()
 * blends its channels towards the next key, and progressAt() gives only the eased fraction. Times
 * must ascend for the search to work.
 */
#include "platform/skeleton/animation_data.h"

#include <algorithm>

namespace eng {
namespace {

float cubic(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// The curve from (x0, y0) to (x3, y3) through the control points, at x.
float bezierAt(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float x) {
    // Control times outside the key's span would make time run backwards.
    x1 = std::clamp(x1, x0, x3);
    x2 = std::clamp(x2, x0, x3);
    float lo = 0.0f, hi = 1.0f;
    // Clamped control times make x rise with u, so halving finds it; 24 rounds bring the span
    // below 1e-7.
    for (int i = 0; i < 32 && hi - lo > 1e-7f; ++i) {
        const float mid = 0.5f * (lo + hi);
        (cubic(x0, x1, x2, x3, mid) < x ? lo : hi) = mid;
    }
    return cubic(y0, y1, y2, y3, 0.5f * (lo + hi));
}

}  // namespace

int CurveKeys::keyAt(float t) const {
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<int>(it - times.begin()) - 1;
}

void CurveKeys::valuesAt(float t, float* out) const {
    // At least one key is needed: key 0 is read even when keyAt() gives -1.
    const int k = std::max(0, keyAt(t));
    const auto key = static_cast<size_t>(k), w = static_cast<size_t>(width);
    const float* from = &values[key * w];
    if (key + 1 >= size() || curves[key] == CurveKind::Stepped) {
        std::copy(from, from + w, out);
        return;
    }
    const float t0 = times[key], t1 = times[key + 1];
    const float* to = &values[(key + 1) * w];
    if (curves[key] == CurveKind::Linear || !(t1 > t0)) {
        // Keys at 1 and 3 holding 10 and 20 give p = 0.25 and 12.5 at t = 1.5.
        const float p = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        for (size_t j = 0; j < w; ++j) out[j] = from[j] + (to[j] - from[j]) * p;
        return;
    }
    const float* c = &bezier[key * w * 4];
    for (size_t j = 0; j < w; ++j, c += 4) out[j] = bezierAt(t0, from[j], c[0], c[1], c[2], c[3], t1, to[j], t);
}

float CurveKeys::progressAt(int k, float t) const {
    // k must not be negative; keyAt() gives -1 before the first key.
    const auto key = static_cast<size_t>(k);
    if (key + 1 >= size() || curves[key] == CurveKind::Stepped) return 0.0f;
    const float t0 = times[key], t1 = times[key + 1];
    if (!(t1 > t0)) return 1.0f;
    if (curves[key] == CurveKind::Linear) return (t - t0) / (t1 - t0);
    const float* c = &bezier[key * static_cast<size_t>(width) * 4];
    // Only control times are clamped, so the progress can pass 0 or 1.
    return bezierAt(t0, 0.0f, c[0], c[1], c[2], c[3], t1, 1.0f, t);
}

}  // namespace eng
