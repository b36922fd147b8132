// Drawing the busiest screen there is (the main menu, once the intro has led
// to it) at 1366 x 768 headless, against a bare OpenGL ES 2 program drawing
// the very same quads (one texture, one buffer, one draw call), both measured
// in one run and given as a ratio; and the engine's own update cost per
// frame of that screen.

#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

namespace {

// Both benchmarks use one game, started on first use and never destroyed. The first records the
// quads of one frame through the renderer, gives them to a plain GL program and then draws the
// screen and those quads in turn within each iteration. Both drawings end in glFinish, so that the
// work of one is not counted in the time of the other. The second detaches the renderer, times the
// driver's steps alone and attaches it again, which leaves the shared game ready for drawing.
constexpr eng::Size kFrame{1366, 768};

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The baseline: the quads' vertices uploaded and drawn as plainly as GL allows.
class BareQuads {
public:
    // Needs a current GL context. The vertices must come in groups of four, one group for each
    // quad.
    explicit BareQuads(std::vector<eng::QuadVertex> vertices) : vertices_(std::move(vertices)) {
        // The uniform m holds a scale in xy and an offset in zw, which take a position to clip
        // space.
        const char* vs =
            "attribute vec2 p; attribute vec2 t; attribute vec4 c; uniform vec4 m; varying vec2 vt; varying vec4 vc;"
            "void main() { gl_Position = vec4(p * m.xy + m.zw, 0.0, 1.0); vt = t; vc = c; }";
        const char* fs =
            "precision mediump float; uniform sampler2D s; varying vec2 vt; varying vec4 vc;"
            "void main() { gl_FragColor = texture2D(s, vt) * vc; }";
        program_ = glCreateProgram();
        glAttachShader(program_, compile(GL_VERTEX_SHADER, vs));
        glAttachShader(program_, compile(GL_FRAGMENT_SHADER, fs));
        glLinkProgram(program_);
        glGenBuffers(1, &buffer_);
        glGenBuffers(1, &indices_);
        std::vector<uint16_t> index;
        for (size_t q = 0; q < vertices_.size() / 4; ++q) {
            // Two triangles share a quad's diagonal: quad 1 gives 4, 5, 6 and 4, 6, 7. Indices of
            // 16 bits reach 65,536 vertices, so 16,384 quads are the limit.
            for (int i : {0, 1, 2, 0, 2, 3}) index.push_back(static_cast<uint16_t>(q * 4 + static_cast<size_t>(i)));
        }
        indexCount_ = static_cast<GLsizei>(index.size());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * 2), index.data(), GL_STATIC_DRAW);
        // Every byte is 200, alpha included, so the texture is partly transparent and blending has
        // real work to do.
        std::vector<uint8_t> pixels(1024 * 1024 * 4, 200);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    void draw(eng::Size window) {
        // The viewport is in frame pixels, while the window passed in gives the units of the
        // vertices.
        glViewport(0, 0, static_cast<GLsizei>(kFrame.width), static_cast<GLsizei>(kFrame.height));
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        // Maps 0 to -1 and the full width to 1: with a width of 1024, x 512 gives 512 * 2 / 1024 -
        // 1 = 0.
        glUniform4f(glGetUniformLocation(program_, "m"), 2.0f / window.width, 2.0f / window.height, -1.0f, -1.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // Uploaded anew in each call, so the baseline pays for moving its vertices too.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(eng::QuadVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        const auto stride = static_cast<GLsizei>(sizeof(eng::QuadVertex));
        const auto p = static_cast<GLuint>(glGetAttribLocation(program_, "p"));
        const auto t = static_cast<GLuint>(glGetAttribLocation(program_, "t"));
        const auto c = static_cast<GLuint>(glGetAttribLocation(program_, "c"));
        glEnableVertexAttribArray(p);
        glEnableVertexAttribArray(t);
        glEnableVertexAttribArray(c);
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer arguments are byte offsets into it,
        // so the bind above has to come first.
        glVertexAttribPointer(p, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(eng::QuadVertex, x)));
        glVertexAttribPointer(t, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(eng::QuadVertex, u)));
        // GL_TRUE scales the colour bytes to the range 0 to 1, so 255 arrives in the shader as
        // 1.0.
        glVertexAttribPointer(c, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(eng::QuadVertex, r)));
        // The null pointer means offset 0 in the bound index buffer.
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    std::vector<eng::QuadVertex> vertices_;
    GLuint program_ = 0, buffer_ = 0, indices_ = 0, texture_ = 0;
    GLsizei indexCount_ = 0;
};

// The game started headless and driven to its busiest screen, drawn by the renderer.
struct Game : HeadlessGame {
    // Stays empty when the game did not start.
    std::string screen;

    Game() : HeadlessGame(kFrame, "/tmp/tovika-bench-render/") {
        if (!ok()) return;
        // The renderer is attached only after these two seconds, so they run without it.
        driver.runSeconds(2.0);
        screen = driver.screenClassName();
        renderer.attach(eng::Director::instance());
    }
    ~Game() { renderer.detach(eng::Director::instance()); }

    void drawFrame() {
        renderer.drawFrame(eng::Director::instance());
        glFinish();
    }
};

// A failed start is kept like a good one: there is no second try, and each benchmark skips itself
// with the same error.
Game& game() {
    static Game* g = new Game();  // kept to the end: the game's singletons outlive benchmarks
    return *g;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ScreenAgainstBareQuads(benchmark::State& state) {
    Game& g = game();
    if (!g.ok()) {
        state.SkipWithError(("the game did not start: " + g.error).c_str());
        return;
    }
    std::vector<eng::QuadVertex> vertices;
    g.renderer.setQuadRecorder(&vertices);
    g.drawFrame();
    // Taken off before the timed loop, so that recording is not measured, and before the local
    // vector it points to is gone.
    g.renderer.setQuadRecorder(nullptr);
    // Receives a copy; the original is still needed for the quad count at the end.
    BareQuads bare(vertices);
    const eng::Size window = eng::Director::instance().getWinSize();
    std::chrono::steady_clock::duration screenTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g.drawFrame();
        // One reading ends the screen's span and opens the baseline's, so no time falls between
        // them.
        const auto t1 = std::chrono::steady_clock::now();
        bare.draw(window);
        const auto t2 = std::chrono::steady_clock::now();
        screenTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    // Mean per iteration: 0.25 s over 100 iterations gives 2.5 ms.
    state.counters["screen_ms"] = seconds(screenTime) / n * 1e3;
    state.counters["bare_ms"] = seconds(bareTime) / n * 1e3;
    state.counters["ratio"] = seconds(bareTime) > 0 ? seconds(screenTime) / seconds(bareTime) : 0.0;
    state.counters["quads"] = static_cast<double>(vertices.size() / 4);
    state.counters["draw_calls"] = static_cast<double>(g.renderer.stats().drawCalls);
    state.SetLabel(g.screen + " (target: ratio under 1.5)");
}
BENCHMARK(BM_ScreenAgainstBareQuads)->Unit(benchmark::kMillisecond);

void BM_EngineUpdatePerFrame(benchmark::State& state) {
    Game& g = game();
    if (!g.ok()) {
        state.SkipWithError(("the game did not start: " + g.error).c_str());
        return;
    }
    // Frames without drawing: input, actions, scheduled calls, skeletons.
    g.renderer.detach(eng::Director::instance());
    int64_t ran = 0;
    // Counts the steps that returned true; frames_run is therefore 1 when every step did.
    for (auto _ : state) ran += g.driver.step() ? 1 : 0;
    // The game is shared, so it must be handed on with its renderer attached, as its constructor
    // left it.
    g.renderer.attach(eng::Director::instance());
    state.counters["frames_run"] = static_cast<double>(ran) / static_cast<double>(state.iterations());
    state.SetLabel(g.driver.screenClassName());
}
BENCHMARK(BM_EngineUpdatePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
