#pragma once
// Draws the director's frame with OpenGL ES 2 into whatever is current (the
// headless pbuffer or a window): the running scene in draw order with each
// node's transform, colour and opacity, the incoming scene of a fade, and
// the fade itself (black). Reads the frame back for screenshots.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/status.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/quad_batch.h"

namespace eng {

class Director;
class Node;
class Scene;
class DrawContext;

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current context. Refused when the shaders fail.
    Status init();
    // Makes the director draw through this renderer; detach undoes it.
    void attach(Director& director);
    void detach(Director& director);
    // Called after each frame is drawn (a window swaps its buffers here).
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // A node drawn over everything, in window points, belonging to no scene
    // (the runner's frame figures); null: none. The caller keeps it alive.
    void setOverlay(const Node* overlay) { overlay_ = overlay; }
    // The surface is the frame times this (a window shown at the frame zoom).
    void setOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1.0f; }

    // Draws the director's current state once.
    void drawFrame(const Director& director);
    // Waits until the frames drawn so far are complete.
    void finish() const;
    // The last drawn frame, top row first; empty before the first frame.
    std::vector<uint8_t> readPixels(int* width, int* height) const;
    Status screenshot(const std::string& path) const;

    struct FrameStats {
        uint64_t frames = 0;
        uint64_t drawCalls = 0;  // of the last frame
        uint64_t quads = 0;      // of the last frame
    };
    FrameStats stats() const { return stats_; }
    GLTextureCache& textures() { return textures_; }
    // Benchmarks: the vertices of every quad drawn from now on (null: off).
    void setQuadRecorder(std::vector<QuadVertex>* recorder) { batch_.setRecorder(recorder); }

private:
    void warmUp();
    void drawScene(const Scene& scene, DrawContext& ctx);
    void drawFade(float blackness, Size window, DrawContext& ctx);

    bool ready_ = false;
    QuadBatch batch_;
    GLTextureCache textures_;
    GlyphAtlas glyphs_;
    std::function<void()> afterFrame_;
    const Node* overlay_ = nullptr;
    FrameStats stats_;
    Size lastFrame_;
    float outputScale_ = 1.0f;
};

}  // namespace eng
