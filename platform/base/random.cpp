/*
 * One generator behind a mutex serves the integer, float and 31-bit draws, so a draw of one kind
 * shifts what the others get next. intIn takes queued scripted values first and turns to the
 * generator when the queue is empty; unit and draw31 ignore the script and leave no entry in the
 * draw log.
 */
#include "platform/base/random.h"

#include <deque>
#include <mutex>
#include <random>

#include "platform/base/bounded_record.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

constexpr size_t kMaxDrawLog = 10000;

struct RandomState {
    std::mutex mutex;
    std::mt19937 engine{Random::kDefaultSeed};
    std::deque<int> scripted;
    Random::Mode mode = Random::Mode::Free;
    std::vector<std::string> violations;
    BoundedRecord<Random::Draw> draws{kMaxDrawLog};
};

RandomState& state() {
    static RandomState* s = new RandomState();
    return *s;
}

// Uniform in [0, span] by rejection, span < 2^32.
uint32_t boundedDraw(std::mt19937& engine, uint64_t span) {
    // This span covers every 32-bit output, so one is returned as it is.
    if (span >= 0xFFFFFFFFull) return engine();
    const uint64_t range = span + 1;
    // The largest multiple of range within 2^32. A plain modulo would favour the low results, so
    // outputs from limit up are drawn again: for span 9, range is 10 and limit 4294967290, and the
    // top six outputs are rejected.
    const uint64_t limit = (0x100000000ull / range) * range;
    uint64_t value;
    do {
        value = engine();
    } while (value >= limit);
    return static_cast<uint32_t>(value % range);
}

}  // namespace

int Random::intIn(int low, int high) {
    if (low > high) std::swap(low, high);
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    int value;
    if (!s.scripted.empty()) {
        value = s.scripted.front();
        // A scripted value uses no generator output, so the sequence of later unscripted draws
        // does not move.
        s.scripted.pop_front();
        // A scripted 12 asked for in [1, 6] is recorded as a violation and returned as 6.
        if (value < low || value > high) {
            s.violations.push_back("scripted " + std::to_string(value) + " outside [" + std::to_string(low) + ", " +
                                   std::to_string(high) + "]");
            value = value < low ? low : high;
        }
    } else {
        if (s.mode == Mode::Strict) {
            s.violations.push_back("unscripted draw in [" + std::to_string(low) + ", " + std::to_string(high) + "]");
        }
        // Widened before subtracting, as high - low can overflow an int: the full int range has a
        // span of 4294967295.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - static_cast<int64_t>(low));
        value = static_cast<int>(static_cast<int64_t>(low) + boundedDraw(s.engine, span));
    }
    s.draws.push({low, high, value});
    return value;
}

float Random::unit() {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216. Converting all 32
    // bits could round up to 1.
    return static_cast<float>(s.engine() >> 8) * (1.0f / 16777216.0f);
}

int Random::draw31() {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    // Dropping one bit keeps the value within a non-negative int.
    return static_cast<int>(s.engine() >> 1);
}

void Random::seed(uint32_t value) {
    std::lock_guard lock(state().mutex);
    state().engine.seed(value);
}

void Random::scriptInts(const std::vector<int>& values) {
    std::lock_guard lock(state().mutex);
    state().scripted.insert(state().scripted.end(), values.begin(), values.end());
}

void Random::setMode(Mode mode) {
    std::lock_guard lock(state().mutex);
    state().mode = mode;
}

std::vector<std::string> Random::scriptViolations() {
    std::lock_guard lock(state().mutex);
    return state().violations;
}

std::vector<Random::Draw> Random::drawLog() { return state().draws.snapshot(); }

// Also empties the scripted queue and the violations, so script values after this call, not before
// it.
void Random::clearDrawLog() {
    std::lock_guard lock(state().mutex);
    state().draws.clear();
    state().scripted.clear();
    state().violations.clear();
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("Random", [] {
    Random::clearDrawLog();  // and what was scripted
    Random::setMode(Random::Mode::Free);
    Random::seed(ProcessState::launchValues().seed);
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
