// One engine frame with 2,000 nodes each running an endless sequence of
// moves, scales and fades; and the clock's own step while a thread waits on
// it for a time that has not come.

#include <benchmark/benchmark.h>

#include <thread>

#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"
#include "platform/scene/director.h"

namespace {

// Steps a scene full of animated nodes through the director's main loop, and in a second benchmark
// steps the engine clock alone beside a waiting thread. Both call ProcessState::restart() before
// they set anything up and again when they are done. Setup and teardown stay outside the timed
// loops.
void BM_FrameWith2000AnimatedNodes(benchmark::State& state) {
    auto& d = eng::Director::instance();
    eng::ProcessState::restart();
    auto view = eng::GLView::create("bench", {1366, 768});
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::FixedHeight);
    d.setOpenGLView(view);
    auto scene = eng::Scene::create();
    d.runWithScene(scene);
    for (int i = 0; i < 2000; ++i) {
        auto node = eng::Node::create();
        // The integer division comes first, giving two rows: node 1500 stands at x 500, y 300.
        node->setPosition(static_cast<float>(i % 1000), static_cast<float>(i / 1000 * 300));
        scene->addChild(node);
        // The second half undoes the first, so each round of 2.4 seconds ends where it began.
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5, {20, 10}), eng::ScaleTo::create(0.4, 1.2f), eng::FadeTo::create(0.3, 100),
             eng::MoveBy::create(0.5, {-20, -10}), eng::ScaleTo::create(0.4, 1.0f), eng::FadeIn::create(0.3)})));
    }
    // One untimed frame first, so that first-frame work is not measured.
    d.mainLoop();
    for (auto _ : state) d.mainLoop();
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng::ProcessState::restart();
}
BENCHMARK(BM_FrameWith2000AnimatedNodes)->Unit(benchmark::kMicrosecond);

void BM_ClockStepWhileAThreadWaitsLater(benchmark::State& state) {
    eng::ProcessState::restart();
    // At 1/60 s a step this time is never reached, so the thread waits until it is stopped.
    std::jthread waiter([](std::stop_token stop) { eng::EngineTime::waitUntil(1e12, stop); });
    for (auto _ : state) eng::EngineTime::advance(1.0 / 60.0);
    // Must come before the join, which would otherwise not return.
    waiter.request_stop();
    waiter.join();
    eng::ProcessState::restart();
}
BENCHMARK(BM_ClockStepWhileAThreadWaitsLater)->Unit(benchmark::kNanosecond);

}  // namespace
