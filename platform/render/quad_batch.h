#pragma once
// Textured, tinted quads gathered into as few draw calls as the texture and
// blend changes allow. Solid shapes use a one-pixel white texture. Points
// are window points; the projection maps the window onto the viewport.

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/canvas.h"
#include "platform/base/status.h"

namespace eng {

struct QuadVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

class QuadBatch {
public:
    // Needs a current context. Refused when the shaders fail.
    Status init();
    void release();

    // Starts a frame: the window size in points and the current viewport.
    void begin(Size windowPoints);
    // Corners in order: bottom left, bottom right, top right, top left.
    void add(GLuint texture, BlendMode blend, const QuadVertex (&corners)[4]);
    void flush();

    // Fragments with alpha at or below it are dropped (stencils); negative keeps all.
    void setAlphaThreshold(float threshold);

    GLuint whiteTexture() const { return white_; }
    uint64_t drawCalls() const { return drawCalls_; }
    uint64_t quads() const { return quads_; }
    void resetCounters() { drawCalls_ = quads_ = 0; }
    // Benchmarks: every vertex drawn is also appended here (null: off).
    void setRecorder(std::vector<QuadVertex>* recorder) { recorder_ = recorder; }

private:
    struct Program {
        GLuint program = 0;
        GLint projection = -1;
        GLint sampler = -1;
        GLint threshold = -1;  // the alpha-test program only
    };
    Program plain_;
    Program alphaTest_;
    GLuint buffer_ = 0;
    GLuint indices_ = 0;
    GLuint white_ = 0;

    std::vector<QuadVertex> vertices_;
    GLuint texture_ = 0;
    BlendMode blend_ = BlendMode::Normal;
    float threshold_ = -1.0f;
    uint64_t drawCalls_ = 0;
    uint64_t quads_ = 0;
    std::vector<QuadVertex>* recorder_ = nullptr;
};

// The corners of a w × h rectangle at the origin through a transform.
void transformedCorners(const AffineTransform& transform, Rect rect, Vec2 (&out)[4]);

}  // namespace eng
