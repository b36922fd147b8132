/*
 * Stresses the engine's locking: six callers play, pause and stop sounds while one thread advances
 * the clock and another mixes blocks. A latch releases them together, and the clock and the mixer
 * run on until the callers have been joined. The checks come after the last join, so they read the
 * ids, the call log and the final state with no other test thread at work.
 */
#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "audio_fixture.h"
#include "platform/base/engine_time.h"

namespace audio_test {
namespace {

using eng::AudioEngine;
using eng::AudioId;
using eng::AudioLoop;

// The engine thread, the host's thread and an output all call at once: ids
// stay unique, every call is recorded, and the state is consistent after.
TEST_F(AudioTest, CallsFromSeveralThreadsAtOnce) {
    constexpr int kCallers = 6;
    constexpr int kRounds = 300;
    // Both branches below make six recorded calls a round: four for effects and two for music, the
    // isBackgroundMusicPlaying query included. Over 6 callers and 300 rounds that gives 10800 log
    // entries.
    constexpr int kCallsPerRound = 6;
    // Must equal the number of threads that arrive, here the callers, the clock and the output; a
    // larger count would leave them waiting forever.
    std::latch start(kCallers + 2);
    std::atomic<bool> done{false};
    // Each caller appends to its own list, and the outer vector is not resized, so no lock is
    // needed.
    std::vector<std::vector<AudioId>> ids(kCallers);

    std::vector<std::thread> threads;
    for (int t = 0; t < kCallers; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kRounds; ++i) {
                const AudioId id = AudioEngine::playEffect(i % 3 == 0 ? kMissing : kHalfSecond,
                                                           i % 2 ? AudioLoop::Forever : AudioLoop::Once);
                ids[static_cast<size_t>(t)].push_back(id);
                AudioEngine::pauseAllEffects();
                AudioEngine::resumeAllEffects();
                if (t % 2 == 0) {
                    AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Forever);
                    AudioEngine::pauseBackgroundMusic();
                } else {
                    AudioEngine::resumeBackgroundMusic();
                    AudioEngine::isBackgroundMusicPlaying();
                }
                AudioEngine::stopEffect(id);
            }
        });
    }
    std::thread clock([&] {
        start.arrive_and_wait();
        while (!done.load()) eng::EngineTime::advance(1.0 / 60.0);
    });
    std::thread output([&] {
        start.arrive_and_wait();
        std::vector<int16_t> block(512);
        while (!done.load()) AudioEngine::mixInto(block.data(), 256, 44100);
    });
    for (int t = 0; t < kCallers; ++t) threads[static_cast<size_t>(t)].join();
    done.store(true);
    clock.join();
    output.join();

    std::vector<AudioId> all;
    for (const auto& mine : ids) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<size_t>(kCallers * kRounds));
    // First id 1, last id 1800 and no neighbours equal: together with the size, each number was
    // given exactly once, for missing files too.
    EXPECT_EQ(all.front(), 1u);
    EXPECT_EQ(all.back(), static_cast<AudioId>(all.size()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());

    const auto log = AudioEngine::callLog();
    EXPECT_EQ(log.size(), static_cast<size_t>(kCallers * kRounds * kCallsPerRound));
    EXPECT_TRUE(std::is_sorted(log.begin(), log.end(),
                               [](const auto& a, const auto& b) { return a.frame < b.frame; }));
    EXPECT_TRUE(AudioEngine::liveEffects().empty());
    EXPECT_EQ(AudioEngine::musicPath(), kTwoSeconds);
}

}  // namespace
}  // namespace audio_test
