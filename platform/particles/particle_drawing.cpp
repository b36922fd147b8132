// How particle systems draw: one square of the texture (rectangle) per live
// particle, in its colour, added up when the system blends additively.

#include <algorithm>

#include "platform/particles/particle_system.h"
#include "platform/scene/canvas.h"

namespace eng {
namespace {

uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void ParticleSystem::draw(Canvas& canvas) const {
    if (particles_.empty()) return;
    const Texture2D* texture = texture_ && texture_->hasPixels() ? texture_.get() : nullptr;
    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (texture) {
        Rect r = textureRect_;
        if (r.isEmpty()) r = {0, 0, texture->getContentSize().width, texture->getContentSize().height};
        // Texture rows run top-down; the quad's bottom takes the rectangle's bottom row.
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        const float u0 = r.minX() / w, u1 = r.maxX() / w, vTop = r.minY() / h, vBottom = r.maxY() / h;
        uv[0] = {u0, vBottom};
        uv[1] = {u1, vBottom};
        uv[2] = {u1, vTop};
        uv[3] = {u0, vTop};
    }
    const BlendMode blend = isBlendAdditive() ? BlendMode::Additive : BlendMode::Normal;
    const Color3B tint = canvas.color();
    for (const Particle& p : particles_) {
        if (p.size <= 0.0f) continue;
        const Color4F c = drawnColor(p);
        const Color4B colour = tinted({channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, tint, canvas.opacity());
        const Vec2 at = drawnPosition(p);
        const float half = p.size * 0.5f;
        const Color4B corners[4] = {colour, colour, colour, colour};
        canvas.addRect({at.x - half, at.y - half, p.size, p.size}, corners, texture, &uv, blend);
    }
}

}  // namespace eng
