/*
 * Lets eight threads set their own keys and one common key at the same time while a ninth reads,
 * then checks that no set was lost in memory, on disk or in the write log. The writers start
 * together, and the reader stops only after they have all been joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "store_fixture.h"

namespace store_test {
namespace {

using StoreThreads = StoreFixture;

std::string keyOf(int thread, int n) { return "t" + std::to_string(thread) + ".k" + std::to_string(n); }

TEST_F(StoreThreads, ConcurrentSettersNeverLoseEachOthersKeys) {
    constexpr int kThreads = 8;
    constexpr int kKeysEach = 25;
    std::atomic<int> ready{0};
    std::atomic<bool> setting{true};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop variable changes while the threads run.
        // Each thread then spins until all eight have arrived, so that their sets really overlap.
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int n = 0; n < kKeysEach; ++n) {
                if (n % 2 == 0) {
                    store().setInt(keyOf(t, n), t * 1000 + n);
                } else {
                    store().setString(keyOf(t, n), "thread " + std::to_string(t) + "\nvalue " + std::to_string(n));
                }
                // The one key that all the threads fight over. Its final value depends on timing,
                // so only its presence is counted later.
                store().setInt("shared.last", t);
            }
        });
    }
    // A reader on another thread the whole time: it sees either the default or a whole value.
    std::thread reader([&] {
        while (setting.load()) {
            // This key is set once, to 0 * 1000 + 0 = 0, so a whole read gives either 0 or the
            // default -1.
            const int v = store().getInt(keyOf(0, 0), -1);
            ASSERT_TRUE(v == -1 || v == 0) << v;
        }
    });
    for (auto& thread : threads) thread.join();
    // Must come before joining the reader, which loops until it sees this.
    setting = false;
    reader.join();

    const auto check = [&](const eng::StoreEntries& entries, const char* where) {
        // 8 * 25 own keys and the common one make 201.
        ASSERT_EQ(entries.size(), static_cast<size_t>(kThreads * kKeysEach + 1)) << where;
        for (int t = 0; t < kThreads; ++t) {
            for (int n = 0; n < kKeysEach; ++n) {
                const auto it = entries.find(keyOf(t, n));
                ASSERT_NE(it, entries.end()) << where << ": lost " << keyOf(t, n);
                // Thread 3 stores 3004 under t3.k4 and a two-line text under t3.k5.
                const auto expected = n % 2 == 0 ? eng::StoreValue::integer(t * 1000 + n)
                                                 : eng::StoreValue::text("thread " + std::to_string(t) + "\nvalue " +
                                                                         std::to_string(n));
                EXPECT_EQ(it->second, expected) << where << ": " << keyOf(t, n);
            }
        }
    };
    check(store().dump(), "in memory");
    check(entriesOnDisk(path()), "on disk");

    const auto log = store().writeLog();
    // Two sets in each pass make 8 * 25 * 2 = 400 log entries, one for each call even where the
    // common key is overwritten.
    EXPECT_EQ(log.size(), static_cast<size_t>(kThreads * kKeysEach * 2));
    for (const auto& write : log) EXPECT_EQ(write.outcome, eng::WriteOutcome::Durable) << write.key;
    EXPECT_TRUE(storeLines(eng::LogPriority::Error).empty());
}

}  // namespace
}  // namespace store_test
