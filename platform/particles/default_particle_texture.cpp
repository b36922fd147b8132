/*
 * Builds a 32 by 32 white dot that fades out from its middle, once on first use, and hands out the
 * same texture from then on.
 */
#include "platform/particles/default_particle_texture.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kSide = 32;

Ptr<Texture2D> makeDot() {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide * kSide * 4));
    // 15.5, the point between pixels 15 and 16, which keeps the dot symmetric.
    const float centre = (kSide - 1) * 0.5f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kSide * 0.5f);
            // A corner lies about 1.37 radii out, so without the clamp its negative value would
            // square to a visible alpha.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            uint8_t* px = &rgba[static_cast<size_t>((y * kSide + x) * 4)];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(std::lround(a * a * 255.0f));
        }
    }
    return Texture2D::createWithPixels(kSide, kSide, std::move(rgba), "(default particle)");
}

}  // namespace

Texture2D* defaultParticleTexture() {
    static Texture2D* dot = [] {
        Ptr<Texture2D> t = makeDot();
        t->retain();  // lives for the process
        return t.get();
    }();
    return dot;
}

}  // namespace eng
