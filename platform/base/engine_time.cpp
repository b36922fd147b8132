#include "platform/base/engine_time.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<double> g_now{0.0};
std::atomic<uint64_t> g_frame{0};
}  // namespace

double EngineTime::now() { return g_now.load(std::memory_order_acquire); }
uint64_t EngineTime::frame() { return g_frame.load(std::memory_order_acquire); }

void EngineTime::advance(double seconds) {
    g_now.store(g_now.load(std::memory_order_relaxed) + seconds, std::memory_order_release);
    g_frame.fetch_add(1, std::memory_order_acq_rel);
}

void EngineTime::reset() {
    g_now.store(0.0);
    g_frame.store(0);
}

}  // namespace eng
