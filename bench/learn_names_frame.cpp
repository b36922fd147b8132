// The busiest skeleton screen of the game, learning the names (21
// vegetables, each a skeleton at its idle animation), updated and drawn per
// frame headless at 1366 x 768, its opening over. The target: under 2 ms.

#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>

#include <chrono>
#include <memory>
#include <string>

#include "activities/scene_belajar_sayur.h"
#include "headless_game.h"
#include "platform/scene/director.h"

namespace {

constexpr eng::Size kFrame{1366, 768};

// The game at the learn-the-names screen, its opening over.
struct LearnNames : HeadlessGame {
    LearnNames() : HeadlessGame(kFrame, "/tmp/tovika-bench-skeletons/") {
        if (!ok()) return;
        eng::Director::instance().replaceScene(SceneBelajarSayur::scene());
        driver.runSeconds(6.0);
    }
};

double milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_LearnNamesFrame(benchmark::State& state) {
    static LearnNames* game = new LearnNames();
    if (!game->ok()) {
        state.SkipWithError(("the game did not start: " + game->error).c_str());
        return;
    }
    // The frame's update (input, actions, every skeleton's tracks) and its
    // drawing (every skeleton posed and drawn), timed apart.
    std::chrono::steady_clock::duration update{}, draw{};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        game->driver.step();
        const auto t1 = std::chrono::steady_clock::now();
        game->renderer.drawFrame(eng::Director::instance());
        glFinish();
        update += t1 - t0;
        draw += std::chrono::steady_clock::now() - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = milliseconds(update) / n;
    state.counters["draw_ms"] = milliseconds(draw) / n;
    state.counters["frame_ms"] = milliseconds(update + draw) / n;
    state.SetLabel(game->driver.screenClassName() + " (target: frame under 2 ms)");
}
BENCHMARK(BM_LearnNamesFrame)->Unit(benchmark::kMillisecond);

}  // namespace
