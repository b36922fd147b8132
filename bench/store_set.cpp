// One write-through store set: the whole store is written, flushed and
// renamed into place, so the figure is mostly the disk's flush.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace {

void StoreDurableSet(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tovika-bench-store-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    eng::setLogEcho(eng::LogEcho::Silent);
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setFilePath(folder + "/UserDefault.store");
    // About what the game keeps: counts, dates and trophies of every activity.
    for (int i = 0; i < 13; ++i) store.setInt("statusTrophy" + std::to_string(i), i % 2);
    for (int i = 0; i < 20; ++i) {
        store.setInt("jumlahPemakaian" + std::to_string(i), i);
        store.setString("dates" + std::to_string(i), "07-03-2024");
    }
    int n = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) store.setInt("jumlahPemakaian3", ++n);
    // Wall time: the flush waits for the disk, which CPU time does not see.
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["us_per_set"] = benchmark::Counter(elapsed.count(), benchmark::Counter::kAvgIterations);
    store.setFilePath("");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(StoreDurableSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
