/*
 * Checks what callers may rely on when downloads go well or overlap: whole files at the target,
 * handlers on worker threads, size caps, lifetime and the task log. Tests start downloads on a
 * loopback server, collect the handlers' reports in a Mailbox and wait with a bound, so a handler
 * that never comes fails the test instead of hanging it. Where order matters, a Gate holds a
 * handler back until the test lets it go on. Handlers refer to locals of the test, which must live
 * until the last handler has returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "net_fixture.h"
#include "platform/files/file_utils.h"
#include "platform/net/downloader.h"
#include "platform/net/handler_pool.h"

namespace nettest {
namespace {

using eng::DownloadFailure;
using eng::DownloadTask;
using eng::Downloader;
using eng::NetError;

using DownloaderTest = NetTest;

// Holds a copy of the task, so the test can read it after the handler has returned.
struct Ended {
    DownloadTask task;
    bool success;
    std::thread::id thread;
};

TEST_F(DownloaderTest, CompleteDownloadReplacesTheTargetAndCreatesFolders) {
    const std::string body = loopback::patternBytes(123456);
    server.serve("/picture.png", loopback::Response::png(body));
    // Only the first target exists beforehand; the folders of the second are left for the
    // downloader to create.
    writeFile(path("cache/old.png"), "old");
    auto downloader = Downloader::create();
    Mailbox<Ended> ended;
    // Builds a handler with its outcome fixed. `success` is copied because the parameter is gone
    // by the time the handler runs.
    const auto record = [&](bool success) {
        return [&ended, success](const DownloadTask& task) { ended.put({task, success, std::this_thread::get_id()}); };
    };
    downloader->startDownload({server.url("/picture.png"), path("cache/old.png"), "old.png"}, record(true),
                              [&](const DownloadTask& t, const DownloadFailure&) { record(false)(t); });
    downloader->startDownload({server.url("/picture.png"), path("new/folders/unit1_ads.png"), "unit1_ads.png"},
                              record(true), [&](const DownloadTask& t, const DownloadFailure&) { record(false)(t); });
    ASSERT_TRUE(ended.waitForCount(2, kEndBound));
    for (const Ended& e : ended.items()) {
        EXPECT_TRUE(e.success) << e.task.identifier;
        EXPECT_EQ(readFile(e.task.storagePath), body) << e.task.identifier;
    }
    // The exact list also shows that no temporary file is left beside the target.
    EXPECT_EQ(filesIn(path("cache")), std::vector<std::string>{"old.png"});
    EXPECT_EQ(filesIn(path("new/folders")), std::vector<std::string>{"unit1_ads.png"});
}

TEST_F(DownloaderTest, ATasksOwnCapIsTighterThanTheLimitsAndNeverLooser) {
    server.serve("/ten.bin", loopback::Response::png(loopback::patternBytes(10000)));
    auto downloader = Downloader::create();
    // Keyed by the cap, since the four downloads may end in any order. Key 0 stands for the body
    // that breaks the limits' own cap.
    Mailbox<std::pair<uint64_t, bool>> ended;
    // The body has 10000 bytes: a cap of 9999 refuses it and 10000 lets it through, so the cap is
    // inclusive. The third cap is far above the limits' cap and does no harm to a body this small.
    for (const uint64_t cap : {uint64_t{9999}, uint64_t{10000}, uint64_t{kBodyCap * 4}}) {
        DownloadTask task{server.url("/ten.bin"), path("cap" + std::to_string(cap)), "ten.bin", cap};
        downloader->startDownload(
            task, [&ended, cap](const DownloadTask&) { ended.put({cap, true}); },
            [&ended, cap](const DownloadTask&, const DownloadFailure&) { ended.put({cap, false}); });
    }
    // One byte over the limits' cap, though well under the task's own cap of four times that. It
    // must fail, because a task cannot raise the limit.
    server.serve("/big.bin", loopback::Response::png(loopback::patternBytes(kBodyCap + 1)));
    downloader->startDownload(
        {server.url("/big.bin"), path("big"), "big.bin", kBodyCap * 4},
        [&ended](const DownloadTask&) { ended.put({0, true}); },
        [&ended](const DownloadTask&, const DownloadFailure&) { ended.put({0, false}); });
    ASSERT_TRUE(ended.waitForCount(4, kEndBound));
    const auto items = ended.items();
    std::map<uint64_t, bool> outcome(items.begin(), items.end());
    EXPECT_FALSE(outcome[9999]);
    EXPECT_TRUE(outcome[10000]);
    EXPECT_TRUE(outcome[kBodyCap * 4]);
    EXPECT_FALSE(outcome[0]) << "the limits' cap still holds";
}

TEST_F(DownloaderTest, RelativeStoragePathLandsInTheWritableDirectory) {
    const std::string previous = eng::FileUtils::writablePath();
    eng::FileUtils::setWritablePath(path("writable"));
    server.serve("/ad.json", loopback::Response::json("{\"items\":[1]}"));
    auto downloader = Downloader::create();
    Mailbox<bool> done;
    // The relative path is resolved against the writable directory set above, and its "internal"
    // folder has to be created on the way.
    downloader->startDownload({server.url("/ad.json"), "internal/TRVAds.json", "TRVAds.json"},
                              [&](const DownloadTask&) { done.put(true); },
                              [&](const DownloadTask&, const DownloadFailure&) { done.put(false); });
    ASSERT_TRUE(done.waitForCount(1, kEndBound));
    EXPECT_TRUE(done.items()[0]);
    EXPECT_EQ(readFile(path("writable/internal/TRVAds.json")), "{\"items\":[1]}");
    eng::FileUtils::setWritablePath(previous);
}

// Also for an address that fails before any byte is sent.
TEST_F(DownloaderTest, HandlersRunOnWorkersAfterTheStartCallHasReturned) {
    server.serve("/f", loopback::Response::text(200, "x"));
    auto downloader = Downloader::create();
    for (const std::string& address : {server.url("/f"), std::string(), std::string("not an address")}) {
        SCOPED_TRACE(address);
        // Makes a handler wait until the start call is over. One that ran inside that call would
        // wait in vain, go on after 5 s with `returned` still false, and so fail the test rather
        // than block it for good.
        Gate startReturned;
        std::atomic<bool> returned{false};
        Mailbox<std::pair<bool, std::thread::id>> seen;
        const auto observe = [&] {
            startReturned.waitOpen(5s);
            seen.put({returned.load() && eng::HandlerPool::onWorkerThread(), std::this_thread::get_id()});
        };
        downloader->startDownload({address, path("f"), "f"}, [&](const DownloadTask&) { observe(); },
                                  [&](const DownloadTask&, const DownloadFailure&) { observe(); });
        // Set before the gate opens, so that a handler let through by the gate is sure to read
        // true.
        returned = true;
        startReturned.open();
        ASSERT_TRUE(seen.waitForCount(1, kEndBound));
        EXPECT_TRUE(seen.items()[0].first) << "a handler ran inside the start call or off the workers";
        EXPECT_NE(seen.items()[0].second, std::this_thread::get_id());
        // The handlers refer to this pass's gate and mailbox, so the task must be over before they
        // go out of scope.
        ASSERT_TRUE(downloader->waitUntilIdle(kEndBound));
    }
}

TEST_F(DownloaderTest, TwoDownloadsToOneTargetLeaveOneWholeCopy) {
    // The bodies differ in length and content, so a mixture matches neither. The drip sizes fit
    // them: 150000 / 15000 and 200000 / 20000 both give ten pieces, so neither transfer is over
    // long before the other.
    const std::string first(150000, 'a');
    const std::string second = loopback::patternBytes(200000);
    server.serve("/first", loopback::Response::text(200, first));
    server.serve("/second", loopback::Response::text(200, second));
    // Dripped so that both transfers are under way at the same time.
    server.script("/first", loopback::Behaviour::slowDrip(15000, 20ms));
    server.script("/second", loopback::Behaviour::slowDrip(20000, 20ms));
    auto downloader = Downloader::create();
    Mailbox<bool> done;
    for (const char* route : {"/first", "/second"}) {
        downloader->startDownload({server.url(route), path("shared/target.bin"), route},
                                  [&](const DownloadTask&) { done.put(true); },
                                  [&](const DownloadTask&, const DownloadFailure&) { done.put(false); });
    }
    ASSERT_TRUE(done.waitForCount(2, kEndBound));
    EXPECT_EQ(done.items(), (std::vector<bool>{true, true}));
    const std::string result = readFile(path("shared/target.bin"));
    // Either copy may win, since nothing fixes which transfer ends last.
    EXPECT_TRUE(result == first || result == second) << "mixed or partial target of " << result.size() << " bytes";
    EXPECT_EQ(filesIn(path("shared")), std::vector<std::string>{"target.bin"});
}

TEST_F(DownloaderTest, HandlerMayStartTheNextDownloadAndTheDownloaderOutlivesItsOwner) {
    server.serve("/feed", loopback::Response::json("{\"ads\":[]}"));
    server.serve("/picture", loopback::Response::png("png"));
    auto downloader = Downloader::create();
    // The handlers hold only this weak pointer. After the reset below, nothing in the test keeps
    // the downloader alive, so a successful lock() shows that it lives on by itself while a task
    // is under way.
    std::weak_ptr<Downloader> weak = downloader;
    Mailbox<std::string> steps;
    // No failure handler is given: a failed download shows as a step missing when the wait below
    // ends.
    downloader->startDownload(
        {server.url("/feed"), path("internal/TRVAds.json"), "TRVAds.json"},
        [&, weak](const DownloadTask&) {
            auto self = weak.lock();
            steps.put(self ? "feed, downloader alive" : "feed, downloader gone");
            if (!self) return;
            self->startDownload({server.url("/picture"), path("internal/unit1_ads.png"), "unit1_ads.png"},
                                [&, weak](const DownloadTask&) {
                                    steps.put(weak.expired() ? "picture, downloader gone" : "picture, downloader alive");
                                });
            steps.put("next started");
        });
    downloader.reset();  // the owner lets go at once, like a slot replaced by a new downloader
    ASSERT_TRUE(steps.waitForCount(3, kEndBound));
    std::vector<std::string> items = steps.items();
    EXPECT_EQ(items[0], "feed, downloader alive");
    // The picture may end before or after its starter's handler goes on.
    std::sort(items.begin() + 1, items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"feed, downloader alive", "next started", "picture, downloader alive"}));
    EXPECT_EQ(readFile(path("internal/unit1_ads.png")), "png");
    // The last step is put from inside a handler, which may still be running. Only when the
    // network is idle has it returned and let go of the downloader.
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kEndBound));
    EXPECT_TRUE(weak.expired()) << "released once the last handler returned";
}

TEST_F(DownloaderTest, SlowHandlerHoldsUpNoOtherTask) {
    server.serve("/a", loopback::Response::text(200, "a"));
    server.serve("/b", loopback::Response::text(200, "b"));
    auto downloader = Downloader::create();
    Gate release;
    Mailbox<std::string> finished;
    // Like a native-ad handler blocked on the host's synchronous fetch.
    downloader->startDownload({server.url("/a"), path("a"), "a"}, [&](const DownloadTask&) {
        release.waitOpen();
        finished.put("a");
    });
    // Makes sure that the first task is under way before the second one starts.
    ASSERT_TRUE(server.waitForRequests("/a", 1, 5s));
    downloader->startDownload({server.url("/b"), path("b"), "b"}, [&](const DownloadTask&) { finished.put("b"); });
    ASSERT_TRUE(finished.waitForCount(1, kEndBound));
    EXPECT_EQ(finished.items(), std::vector<std::string>{"b"});
    // At least one, not exactly one: "b" reports from inside its handler and may still be counted
    // too.
    EXPECT_GE(downloader->inFlight(), 1) << "the blocked task still counts";
    // The blocked handler waits without a bound, so the idle wait below can end only after this.
    release.open();
    ASSERT_TRUE(finished.waitForCount(2, kEndBound));
    EXPECT_TRUE(downloader->waitUntilIdle(kEndBound));
    EXPECT_EQ(downloader->inFlight(), 0);
}

TEST_F(DownloaderTest, HundredDownloadsAtOnceEachEndWithTheirOwnHandler) {
    constexpr int kCount = 100;
    auto downloader = Downloader::create();
    std::mutex mutex;
    std::map<std::string, int> successes;  // identifier -> calls
    int failures = 0;
    Mailbox<int> ended;
    for (int i = 0; i < kCount; ++i) {
        // Sizes run from 1000 to 10603 bytes and no two are equal, so swapped bodies would be
        // noticed. The seven folders are shared, so several downloads need the same new folder at
        // about the same time.
        const std::string id = "file" + std::to_string(i);
        const std::string address = server.url("/bytes/" + std::to_string(1000 + 97 * i) + "/" + id);
        downloader->startDownload(
            {address, path("many/" + std::to_string(i % 7) + "/" + id), id},
            [&, id](const DownloadTask& task) {
                std::lock_guard lock(mutex);
                // A sum of exactly 1 means one call with the right task. Two calls give 2, and a
                // foreign task adds 1000.
                successes[task.identifier] += task.identifier == id ? 1 : 1000;  // someone else's task: a fault
                ended.put(1);
            },
            [&](const DownloadTask&, const DownloadFailure&) {
                std::lock_guard lock(mutex);
                ++failures;
                ended.put(1);
            });
    }
    ASSERT_TRUE(ended.waitForCount(kCount, 20s));
    ASSERT_TRUE(downloader->waitUntilIdle(kEndBound));
    // The handlers write the map and the counter under this mutex, so the test reads them under it
    // as well.
    std::lock_guard lock(mutex);
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(successes.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        const std::string id = "file" + std::to_string(i);
        EXPECT_EQ(successes[id], 1) << id;
        EXPECT_EQ(readFile(path("many/" + std::to_string(i % 7) + "/" + id)), loopback::patternBytes(1000 + 97 * i));
    }
}

TEST_F(DownloaderTest, TaskLogRecordsAddressTargetIdentifierAndOutcome) {
    server.serve("/ok", loopback::Response::text(200, "ok"));
    server.script("/gone", loopback::Behaviour::answerStatus(410, "gone"));
    // The log outlives a single downloader; entries of earlier downloads would upset the count of
    // two below.
    eng::NetLog::clear();
    auto downloader = Downloader::create();
    // Both downloads go without handlers, so the log is the only place where their outcomes can be
    // read.
    downloader->startDownload({server.url("/ok"), path("ok"), "ok.txt"}, nullptr);
    downloader->startDownload({server.url("/gone"), path("gone"), "gone.txt"}, nullptr);
    ASSERT_TRUE(downloader->waitUntilIdle(kEndBound));
    std::map<std::string, eng::NetLogEntry> byIdentifier;
    for (const auto& entry : Downloader::taskLog()) byIdentifier[entry.identifier] = entry;
    ASSERT_EQ(byIdentifier.size(), 2u);
    EXPECT_EQ(byIdentifier["ok.txt"].maskedUrl, server.url("/ok"));
    EXPECT_EQ(byIdentifier["ok.txt"].target, path("ok"));
    EXPECT_EQ(byIdentifier["ok.txt"].outcome, NetError::Success);
    EXPECT_EQ(byIdentifier["gone.txt"].outcome, NetError::BadStatus);
    EXPECT_EQ(byIdentifier["gone.txt"].status, 410);
    EXPECT_TRUE(eng::NetLog::requests().empty()) << "downloads are not HTTP client requests";
}

}  // namespace
}  // namespace nettest
