#include "platform/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "platform/render/draw_context.h"
#include "platform/render/png_writer.h"
#include "platform/scene/director.h"
#include "platform/texture/texture.h"

namespace eng {
namespace {
// About 2 ms of uploading a frame here; a 2048 x 2048 picture goes up in six frames.
constexpr size_t kUploadBytesPerFrame = 3u << 20;
}  // namespace

Renderer::~Renderer() {
    if (ready_) {
        Texture2D::setUploader(nullptr);
        Texture2D::setReleaseObserver(nullptr);
        textures_.clear();
        glyphs_.release();
        batch_.release();
    }
}

Status Renderer::init() {
    if (Status batch = batch_.init(); !batch.ok()) return batch;
    // A texture that goes away takes its GL copy with it, so a reused address never shows it.
    Texture2D::setReleaseObserver([this](const Texture2D& texture) { textures_.forget(&texture); });
    // Pictures go to the GPU when they load, not in the first frame that
    // draws them: at once outside a frame (the launch), and a band of rows a
    // frame within one, so that a big picture costs no single frame much.
    Texture2D::setUploader([this](Texture2D& texture) {
        const GLTextureCache::Pixels pixels{texture.getPixelsWide(), texture.getPixelsHigh(), texture.getPixels().data()};
        if (!Director::instance().isInFrame()) {
            if (textures_.textureFor(&texture, texture.getGeneration(), pixels) == 0) return false;
            texture.pixelsAreUp();
            return true;
        }
        textures_.uploadInBands(&texture, texture.getGeneration(), pixels, [&texture] { texture.pixelsAreUp(); });
        return true;
    });
    warmUp();
    ready_ = true;
    return Status::done();
}

void Renderer::warmUp() {
    // A driver may build its shaders' code at their first draw: a tiny quad
    // of each kind now, so the first frame does not wait for it.
    const QuadVertex corner{0, 0, 0, 0, 255, 255, 255, 0};
    const QuadVertex quad[4] = {corner, corner, corner, corner};
    batch_.begin({1, 1});
    for (float threshold : {-1.0f, 0.5f}) {
        batch_.setAlphaThreshold(threshold);
        for (BlendMode blend : {BlendMode::Normal, BlendMode::Additive}) {
            batch_.add(0, blend, quad);
            batch_.flush();
        }
    }
    batch_.setAlphaThreshold(-1.0f);
    glFinish();
}

void Renderer::attach(Director& director) {
    director.setFrameDrawer([this, &director] { drawFrame(director); });
}

void Renderer::detach(Director& director) { director.setFrameDrawer(nullptr); }

void Renderer::drawFrame(const Director& director) {
    if (!ready_) return;
    GLView* view = director.getOpenGLView();
    const float k = outputScale_;
    const Size frame = view ? view->getFrameSize() * k : Size{};
    lastFrame_ = frame;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    // Depth is never tested, and each clip clears its own stencil bit.
    glClear(GL_COLOR_BUFFER_BIT);
    if (!view) return;

    const Rect viewport = view->getViewport();
    glViewport(static_cast<GLint>(std::lround(viewport.minX() * k)), static_cast<GLint>(std::lround(viewport.minY() * k)),
               static_cast<GLsizei>(std::lround(viewport.size.width * k)),
               static_cast<GLsizei>(std::lround(viewport.size.height * k)));
    const Size window = view->getWinSize();
    textures_.continueUploads(kUploadBytesPerFrame);
    batch_.resetCounters();
    batch_.begin(window);
    DrawContext ctx(batch_, textures_, glyphs_);

    // A fade darkens the outgoing scene to black over its first half and
    // brings up the incoming one over the second.
    const Scene* running = director.getRunningScene();
    const Scene* incoming = director.getIncomingScene();
    const std::optional<float> progress = director.fadeProgress();
    if (incoming && progress && director.fadeDuration() > 0.0f) {
        const float p = std::clamp(*progress, 0.0f, 1.0f);
        if (p < 0.5f) {
            if (running) drawScene(*running, ctx);
            drawFade(p * 2.0f, window, ctx);
        } else {
            drawScene(*incoming, ctx);
            drawFade((1.0f - p) * 2.0f, window, ctx);
        }
    } else if (running) {
        drawScene(*running, ctx);
    }
    if (overlay_) ctx.visit(*overlay_, AffineTransform::identity());
    // Handed to the GPU by whoever ends the frame (a window's swap, a finish,
    // a read-back): a software renderer rasterises there, not in this call.
    batch_.flush();
    ++stats_.frames;
    stats_.drawCalls = batch_.drawCalls();
    stats_.quads = batch_.quads();
    if (afterFrame_) afterFrame_();
}

void Renderer::drawScene(const Scene& scene, DrawContext& ctx) { ctx.visit(scene, AffineTransform::identity()); }

void Renderer::drawFade(float blackness, Size window, DrawContext& ctx) {
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(blackness, 0.0f, 1.0f) * 255.0f));
    if (alpha == 0) return;
    ctx.setCurrent(AffineTransform::identity(), Color3B::white(), 255);
    ctx.addRect({0, 0, window.width, window.height}, Color4B{0, 0, 0, alpha});
}

void Renderer::finish() const {
    if (ready_) glFinish();
}

std::vector<uint8_t> Renderer::readPixels(int* width, int* height) const {
    const int w = static_cast<int>(lastFrame_.width);
    const int h = static_cast<int>(lastFrame_.height);
    if (width) *width = w;
    if (height) *height = h;
    if (!ready_ || w <= 0 || h <= 0) return {};
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < h; ++y) {
        std::copy_n(bottomUp.data() + static_cast<size_t>(h - 1 - y) * rowBytes, rowBytes,
                    topDown.data() + static_cast<size_t>(y) * rowBytes);
    }
    return topDown;
}

Status Renderer::screenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels = readPixels(&w, &h);
    if (pixels.empty()) return Status::refused("screenshot " + path + ": no frame has been drawn yet");
    // The frame's alpha is a by-product of blending; a screenshot is opaque like the screen.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return writePngRgba(path, w, h, pixels);
}

}  // namespace eng
