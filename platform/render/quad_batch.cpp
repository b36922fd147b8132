/*
 * Collects quads in a vertex list and sends it to OpenGL ES as one indexed draw when the texture,
 * blend mode or alpha threshold changes, when the list is full, or when a caller flushes. init has
 * to succeed before begin, and begin sets up the projection, buffers and attribute arrays that add
 * and flush rely on. The texture, blend and threshold members record the state the queued quads
 * need, so GL code that runs in between must leave the program, blend function and buffer bindings
 * as it found them.
 */
#include "platform/render/quad_batch.h"

#include <cstddef>
#include <utility>

namespace eng {
namespace {

// 16-bit indices reach 65536 vertices: the most quads one draw call can take.
constexpr size_t kMaxQuads = 16383;

// The projection needs no matrix: xy holds the scale and zw the offset.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Most drawing needs no alpha test; a shader that can discard is slower on
// software rasterisers, so stencils get a program of their own.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* kAlphaTestFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// Both programs take the vertex attributes at the same places.
constexpr GLuint kPositionAttribute = 0, kTexCoordAttribute = 1, kColorAttribute = 2;

// A shader that compiles belongs to the caller; one that fails is deleted here, after its log is
// read.
StatusOr<GLuint> compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        glDeleteShader(shader);
        return Status::refused(std::string("shader compile failed: ") + message);
    }
    return shader;
}

}  // namespace

// Each corner goes through the transform on its own, so rotation and skew come out right. The
// order runs round the edge, as the index pattern in init expects.
void transformedCorners(const AffineTransform& t, Rect r, Vec2 (&out)[4]) {
    out[0] = t.apply({r.minX(), r.minY()});
    out[1] = t.apply({r.maxX(), r.minY()});
    out[2] = t.apply({r.maxX(), r.maxY()});
    out[3] = t.apply({r.minX(), r.maxY()});
}

namespace {
StatusOr<GLuint> link(const char* fragmentSource) {
    const StatusOr<GLuint> vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    if (!vertex.ok()) return vertex.status();
    const StatusOr<GLuint> fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment.ok()) {
        glDeleteShader(vertex.value());
        return fragment.status();
    }
    const GLuint vs = vertex.value(), fs = fragment.value();
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute places take effect only at linking, so they are bound before it. Sharing them lets
    // flush set up the attributes without knowing which program is in use.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    // An attached shader is only marked by this and goes away with its program, so nothing has to
    // keep these names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return Status::refused("shader link failed");
    }
    return program;
}
}  // namespace

Status QuadBatch::init() {
    const std::pair<Program*, const char*> programs[] = {{&plain_, kFragmentShader},
                                                         {&alphaTest_, kAlphaTestFragmentShader}};
    for (const auto& [program, fragmentShader] : programs) {
        const StatusOr<GLuint> linked = link(fragmentShader);
        if (!linked.ok()) {
            // If the second program fails, the first already exists; release frees it and skips
            // the names still 0.
            release();
            return linked.status();
        }
        program->program = linked.value();
    }
    for (Program* p : {&plain_, &alphaTest_}) {
        p->projection = glGetUniformLocation(p->program, "u_projection");
        p->sampler = glGetUniformLocation(p->program, "u_texture");
        // The plain program has no such uniform and gets -1 here.
        p->threshold = glGetUniformLocation(p->program, "u_alphaThreshold");
    }

    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indices_);
    std::vector<uint16_t> index;
    index.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const uint16_t base = static_cast<uint16_t>(q * 4);
        // Two triangles share the diagonal from bottom left to top right: quad 1 gives 4, 5, 6, 4,
        // 6, 7. The last quad ends at 16382 * 4 + 3 = 65531, which fits 16 bits.
        for (uint16_t i : {0, 1, 2, 0, 2, 3}) index.push_back(static_cast<uint16_t>(base + i));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(uint16_t)), index.data(),
                 GL_STATIC_DRAW);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter needs mipmaps, which this texture lacks; without this line it
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    vertices_.reserve(4096);
    return Status::done();
}

// Names go back to 0, so a second call, or one after a partial init, deletes nothing twice. The
// context must still be current.
void QuadBatch::release() {
    for (Program* p : {&plain_, &alphaTest_}) {
        if (p->program) glDeleteProgram(p->program);
        *p = Program{};
    }
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (indices_) glDeleteBuffers(1, &indices_);
    if (white_) glDeleteTextures(1, &white_);
    buffer_ = indices_ = white_ = 0;
    vertices_.clear();
}

void QuadBatch::begin(Size window) {
    vertices_.clear();
    texture_ = 0;
    // Maps 0 to the window's width onto -1 to 1: at width 800 the scale is 0.0025, and x = 400
    // lands on 0. An empty window gets scale 0 instead of a division by zero.
    const float sx = window.width > 0 ? 2.0f / window.width : 0.0f;
    const float sy = window.height > 0 ? 2.0f / window.height : 0.0f;
    // Uniforms belong to a program, so both need the projection. The plain one comes last to stay
    // in use, matching the threshold set below.
    for (const Program* p : {&alphaTest_, &plain_}) {
        glUseProgram(p->program);
        glUniform4f(p->projection, sx, sy, -1.0f, -1.0f);
        glUniform1i(p->sampler, 0);
    }
    threshold_ = -1.0f;  // the plain program is in use
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    blend_ = BlendMode::Normal;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glEnableVertexAttribArray(kColorAttribute);
}

void QuadBatch::add(GLuint texture, BlendMode blend, const QuadVertex (&corners)[4]) {
    if (texture == 0) texture = white_;
    // The queued quads must be drawn before the blend function changes below, or they would be
    // drawn with the new one.
    if (!vertices_.empty() && (texture != texture_ || blend != blend_ || vertices_.size() / 4 >= kMaxQuads)) flush();
    if (blend != blend_) {
        blend_ = blend;
        switch (blend) {
            case BlendMode::Normal: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
            case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
            case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
            case BlendMode::PremultipliedAdditive: glBlendFunc(GL_ONE, GL_ONE); break;
        }
    }
    texture_ = texture;
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Replaces the buffer's whole store on each flush, so the driver need not wait for an earlier
    // draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    // GL_TRUE scales the colour bytes from 0 to 255 down to 0 to 1 for the shader.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
    const size_t quadCount = vertices_.size() / 4;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    quads_ += quadCount;
    // Recorded at the draw, so quads that begin throws away are never recorded.
    if (recorder_) recorder_->insert(recorder_->end(), vertices_.begin(), vertices_.end());
    vertices_.clear();
}

void QuadBatch::setAlphaThreshold(float threshold) {
    if (threshold == threshold_) return;
    // Queued quads were added under the old threshold, so they are drawn before the program or its
    // uniform changes.
    flush();
    threshold_ = threshold;
    if (threshold < 0.0f) {
        glUseProgram(plain_.program);
    } else {
        glUseProgram(alphaTest_.program);
        // glUniform acts on the program in use, so this has to follow glUseProgram. Threshold 0
        // still drops fully transparent fragments, which is why only negative values mean no test.
        glUniform1f(alphaTest_.threshold, threshold);
    }
}

}  // namespace eng
