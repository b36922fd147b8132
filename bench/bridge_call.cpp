// One bridge call into the real Java VM (lookup, call, conversion, release,
// nothing cached), on the engine thread and on an attached native thread.
// Reported in microseconds, so that the calls per screen change can be judged.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <thread>

#include "core/global_var.h"
#include "platform/base/log.h"
#include "platform/jni/host_call_log.h"
#include "harness/java_host_start.h"
#include "harness/java_host_stand_in.h"

namespace {

// The thread that starts the VM stays attached to it: it plays the engine thread.
bool startHostOnce() {
    static const bool started = [] {
        eng::setLogEcho(eng::LogEcho::Silent);
        std::string error;
        if (!eng::startJavaHost(eng::defaultJavaHostOptions(), &error)) {
            std::fprintf(stderr, "bench_bridge_call: %s\n", error.c_str());
            return false;
        }
        eng::JavaHostStandIn::setRecording(false);
        eng::JavaHostStandIn::setUrlBody("{\"ads\":[]}");
        eng::setHostCallRecording(eng::HostCallRecording::Off);
        return true;
    }();
    return started;
}

// A text in, a text out: the costliest shape of the bridge table.
void oneCall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVar::jniGetStringFromURL("http://127.0.0.1:9/ad"));
}

void BM_BridgeCallOnEngineThread(benchmark::State& state) {
    if (!startHostOnce()) {
        state.SkipWithError("no Java VM");
        return;
    }
    oneCall(state);
}
BENCHMARK(BM_BridgeCallOnEngineThread)->Unit(benchmark::kMicrosecond);

void BM_BooleanBridgeCallOnEngineThread(benchmark::State& state) {
    if (!startHostOnce()) {
        state.SkipWithError("no Java VM");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVar::jniIsTablet());
}
BENCHMARK(BM_BooleanBridgeCallOnEngineThread)->Unit(benchmark::kMicrosecond);

void BM_BridgeCallOnAttachedNativeThread(benchmark::State& state) {
    if (!startHostOnce()) {
        state.SkipWithError("no Java VM");
        return;
    }
    // The worker attaches on its first call, before the timed loop.
    std::thread worker([&state] {
        GlobalVar::jniGetPackageName();
        oneCall(state);
    });
    worker.join();
}
BENCHMARK(BM_BridgeCallOnAttachedNativeThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
