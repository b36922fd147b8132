// Skeletons posed every frame: 50 skeletons of 30 bones (each bone a slot
// with a region, every bone keyed with Bézier rotate, translate and scale
// curves) updated and drawn per frame headless, as a ratio to drawing the
// same skeletons in their setup pose. (learn_names_frame.cpp measures the
// busiest skeleton screen of the game.)

#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/render/egl_headless.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

namespace fs = std::filesystem;

constexpr eng::Size kFrame{1366, 768};
constexpr int kSkeletons = 50;
constexpr int kBones = 30;
constexpr float kStep = 1.0f / 60.0f;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A chain of bones, each with a 16 x 16 region, swaying for two seconds.
std::string rigJson() {
    // The root is written without a comma, so each later bone can begin with one. The slots, skin
    // and keys start empty and need a comma only from the second bone on.
    std::string bones = R"({"name":"root"})", slots, skin, keys;
    for (int i = 1; i <= kBones; ++i) {
        // Bone b1 hangs on the root and every later one on the bone before it, so a change at b1
        // moves the whole chain.
        const std::string name = "b" + std::to_string(i), parent = i == 1 ? "root" : "b" + std::to_string(i - 1);
        bones += R"(,{"name":")" + name + R"(","parent":")" + parent + R"(","length":8,"x":8,"rotation":3})";
        if (i > 1) slots += ",", skin += ",", keys += ",";
        slots += R"({"name":")" + name + R"(","bone":")" + name + R"(","attachment":"cell"})";
        skin += R"(")" + name + R"(":{"cell":{"width":16,"height":16}})";
        // The last key at time 2 sets the length of the loop. Rotate and scale end on the values
        // they start from, while translate ends at (2, 1) and steps back to (0, 0) when the loop
        // restarts.
        keys += R"(")" + name + R"(":{
            "rotate":[{"time":0,"angle":0,"curve":[0.25,0,0.75,1]},{"time":1,"angle":12,"curve":[0.25,0,0.75,1]},{"time":2,"angle":0}],
            "translate":[{"time":0,"x":0,"y":0,"curve":[0.5,0,0.5,1]},{"time":2,"x":2,"y":1}],
            "scale":[{"time":0,"x":1,"y":1},{"time":1,"x":1.1,"y":0.9},{"time":2,"x":1,"y":1}]})";
    }
    return R"({"skeleton":{"spine":"3.8.99","x":-250,"y":-50,"width":500,"height":300},"bones":[)" + bones +
           R"(],"slots":[)" + slots + R"(],"skins":{"default":{)" + skin + R"(}},"animations":{"sway":{"bones":{)" +
           keys + "}}}}";
}

struct Rig {
    // Members are destroyed in reverse order, so the context, declared first, outlives the
    // renderer, the scene and the skeletons.
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    eng::Ptr<eng::Scene> scene;
    std::vector<eng::Ptr<eng::SkeletonAnimation>> skeletons;
    // Empty after a complete setup; otherwise the message of the first step that reported a
    // failure. It must be checked before the skeletons are used.
    std::string error;
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("tovika-bench-skeletons-" + std::to_string(::getpid()));

    Rig() {
        eng::setLogEcho(eng::LogEcho::Silent);
        fs::create_directories(root / "spine");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the skeletons load it.
        std::ofstream(root / "spine/Rig.json") << rigJson();
        // The region name "cell" must match the attachment name in rigJson, and its 16 x 16 bounds
        // match the attachment's size there.
        std::ofstream(root / "spine/Rig.atlas") << "\nRig.png\nsize: 32,32\nformat: RGBA8888\nfilter: Linear,Linear\n"
                                                    "repeat: none\ncell\n  bounds: 0, 0, 16, 16\n";
        // The page is 32 * 32 * 4 = 4,096 bytes, each 180, so it is an even grey that is partly
        // transparent.
        if (eng::Status s = eng::writePngRgba((root / "spine/Rig.png").string(), 32, 32,
                                              std::vector<uint8_t>(32 * 32 * 4, 180));
            !s.ok()) {
            error = s.message();
            return;
        }
        // The context is made with the attributes the application itself asks for, and before the
        // renderer starts up.
        auto made = eng::HeadlessGLContext::create(kFrame, eng::Application::contextAttributes());
        if (!made.ok()) {
            error = made.status().message();
            return;
        }
        context = std::move(made.value());
        if (eng::Status s = renderer.init(); !s.ok()) {
            error = s.message();
            return;
        }
        eng::ProcessState::restart();
        eng::FileUtils::setAssetRoot(root.string());
        auto view = eng::GLView::create("bench", kFrame);
        view->setDesignResolutionSize(kFrame.width, kFrame.height, eng::ResolutionPolicy::FixedHeight);
        eng::Director::instance().setOpenGLView(view);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        for (int i = 0; i < kSkeletons; ++i) {
            auto s = eng::SkeletonAnimation::createWithJsonFile("spine/Rig.json", "spine/Rig.atlas", 0.5f);
            // Ten columns and five rows: skeleton 0 stands at (60, 80), skeleton 9 at (1185, 80)
            // and skeleton 49 at (1185, 640), so every origin lies inside the 1366 x 768 frame.
            s->setPosition(static_cast<float>(60 + (i % 10) * 125), static_cast<float>(80 + (i / 10) * 140));
            scene->addChild(s);
            skeletons.push_back(s);
        }
        renderer.attach(eng::Director::instance());
    }
    ~Rig() {
        renderer.detach(eng::Director::instance());
        fs::remove_all(root);
    }

    struct Times {
        // Both are sums over all frames timed so far. The frame time includes the posing time,
        // since both count from the same start.
        std::chrono::steady_clock::duration posing{}, frame{};
    };
    // One frame of every skeleton: its update and pose, then the frame drawn.
    void frame(Times& times) {
        const auto t0 = std::chrono::steady_clock::now();
        for (auto& s : skeletons) {
            s->update(kStep);
            // Asking for the pose here counts its work as posing and not as drawing.
            s->currentPose();
        }
        const auto t1 = std::chrono::steady_clock::now();
        renderer.drawFrame(eng::Director::instance());
        // GL may only have queued the commands by now; waiting for them to finish puts the drawing
        // itself into the frame time.
        glFinish();
        times.posing += t1 - t0;
        times.frame += std::chrono::steady_clock::now() - t0;
    }
};

void BM_PosedAgainstSetupSkeletons(benchmark::State& state) {
    // The library may call this function several times to settle on an iteration count; the rig is
    // built in the first call and shared by the later ones.
    static Rig* rig = new Rig();  // kept: the engine's singletons outlive benchmarks
    if (!rig->error.empty()) {
        state.SkipWithError(rig->error.c_str());
        return;
    }
    Rig::Times posed, setup;
    for (auto _ : state) {
        // The tracks are cleared further down in every iteration, so the animation has to be set
        // again before each posed frame.
        for (auto& s : rig->skeletons) s->setAnimation(0, "sway", true);
        rig->frame(posed);
        // Without a track, the second frame has no animation to apply. Taking both frames in turn
        // exposes them to the same drift in machine speed.
        for (auto& s : rig->skeletons) s->clearTracks();
        rig->frame(setup);
    }
    const double n = static_cast<double>(state.iterations());
    // Total seconds over iterations, in milliseconds: 0.5 s over 100 iterations gives 5 ms.
    state.counters["posed_ms"] = seconds(posed.frame) / n * 1e3;
    state.counters["setup_ms"] = seconds(setup.frame) / n * 1e3;
    // The iteration count cancels out, so the totals are divided directly. A setup time of zero
    // gives 0 instead of a division by zero.
    state.counters["ratio"] = seconds(setup.frame) > 0 ? seconds(posed.frame) / seconds(setup.frame) : 0.0;
    // The work of posing alone (timelines, bones, geometry), without the drawing.
    state.counters["posing_ms"] = seconds(posed.posing) / n * 1e3;
    state.SetLabel(std::to_string(kSkeletons) + " skeletons of " + std::to_string(kBones) + " bones");
}
// The library's own time per iteration covers the posed and the setup frame together; only the
// counters tell them apart.
BENCHMARK(BM_PosedAgainstSetupSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
