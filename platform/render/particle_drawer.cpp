/*
 * Draws a particle system as one square quad per particle of positive size. Texture, coordinates
 * and blend mode are settled once before the loop and shared by the whole system, so the batch can
 * keep its quads together; position, size and colour come from each particle. Without a texture
 * that has pixels, the squares are plain colour.
 */
#include <algorithm>

#include "platform/particles/particle_system.h"
#include "platform/render/builtin_drawers.h"

namespace eng {
namespace {

uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

NodeDrawer particleSystemDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* system = dynamic_cast<const ParticleSystem*>(&node);
                if (!system || system->particles().empty()) return;
                Texture2D* texture = system->getTexture();
                // QuadBatch::add swaps id 0 for its white pixel, so the default coordinates serve
                // as well as any others.
                GLuint id = 0;
                Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                if (texture && texture->hasPixels()) {
                    id = ctx.textures().textureFor(
                        texture, texture->getGeneration(),
                        {texture->getPixelsWide(), texture->getPixelsHigh(), texture->getPixels().data()});
                    Rect r = system->getTextureRect();
                    // An empty rectangle stands for the whole picture.
                    if (r.isEmpty()) r = {0, 0, texture->getContentSize().width, texture->getContentSize().height};
                    // Texture rows run top-down; the quad's bottom takes the rectangle's bottom row.
                    const float w = static_cast<float>(texture->getPixelsWide());
                    const float h = static_cast<float>(texture->getPixelsHigh());
                    // For a rectangle at y 0, 32 high, in a texture of 64 rows, vTop is 0 and
                    // vBottom 0.5.
                    const float u0 = r.minX() / w, u1 = r.maxX() / w, vTop = r.minY() / h, vBottom = r.maxY() / h;
                    uv[0] = {u0, vBottom};
                    uv[1] = {u1, vBottom};
                    uv[2] = {u1, vTop};
                    uv[3] = {u0, vTop};
                }
                const BlendMode blend = system->isBlendAdditive() ? BlendMode::Additive : BlendMode::Normal;
                const Color3B tint = ctx.color();
                for (const Particle& p : system->particles()) {
                    if (p.size <= 0.0f) continue;
                    const Color4F c = ParticleSystem::drawnColor(p);
                    const Color4B colour = tinted({channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, tint,
                                                  ctx.opacity());
                    // The drawn position is the square's centre, hence the half size taken off
                    // both ways.
                    const Vec2 at = system->drawnPosition(p);
                    const float half = p.size * 0.5f;
                    const Color4B corners[4] = {colour, colour, colour, colour};
                    ctx.addRect({at.x - half, at.y - half, p.size, p.size}, corners, id, &uv, blend);
                }
            },
            nullptr};
}

}  // namespace eng
