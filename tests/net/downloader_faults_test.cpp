/*
 * Starts downloads that must fail and checks that each reports its failure through its handler and
 * leaves the disk as it was. Handlers run on other threads and pass their results through a
 * Mailbox, which the test reads once the downloader is idle. They hold references to the test's
 * locals, so those must outlive the downloads. The shared list of fault cases supplies both the
 * server's behaviour and the errors expected.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "fault_cases.h"
#include "net_fixture.h"
#include "platform/net/downloader.h"

namespace nettest {
namespace {

using eng::DownloadFailure;
using eng::DownloadTask;
using eng::Downloader;
using eng::NetError;

// What one handler call reported. On success `failure` keeps its default value. `elapsed` runs
// from a start common to all downloads, not from the download's own.
struct Ending {
    std::string identifier;
    bool success;
    DownloadFailure failure;
    std::chrono::steady_clock::duration elapsed;
};

using DownloaderFaultsTest = NetTest;

// Each fault downloads twice: over an existing target, which must stay as it
// was, and into a folder that does not exist yet, where nothing may appear.
TEST_F(DownloaderFaultsTest, EveryFaultFailsOnceAndLeavesTheTargetAsItWas) {
    const std::vector<FaultCase> cases = faultCases();
    prepareFaults(server, cases);
    const std::string oldContents = "old contents";
    auto downloader = Downloader::create();
    Mailbox<Ending> endings;
    const auto started = std::chrono::steady_clock::now();
    for (const FaultCase& fault : cases) {
        writeFile(path("existing/" + fault.name + "/file.bin"), oldContents);
        for (const std::string& target : {path("existing/" + fault.name + "/file.bin"),
                                          path("fresh/" + fault.name + "/deeper/file.bin")}) {
            // The "@" closes the fault's name, so the prefix tests below cannot take "ab@..." for
            // a fault named "a".
            const std::string identifier = fault.name + "@" + target;
            downloader->startDownload(
                {faultUrl(server, fault), target, identifier},
                [&endings, started](const DownloadTask& task) {
                    // A success is recorded as well, so that a fault which wrongly succeeds shows
                    // up under its own name.
                    endings.put({task.identifier, true, {}, std::chrono::steady_clock::now() - started});
                },
                [&endings, started](const DownloadTask& task, const DownloadFailure& failure) {
                    endings.put({task.identifier, false, failure, std::chrono::steady_clock::now() - started});
                });
        }
    }
    ASSERT_TRUE(downloader->waitUntilIdle(kEndBound));
    // Two targets per fault. A handler called twice or not at all changes this sum, and the count
    // per fault below tells which one it was.
    ASSERT_EQ(endings.items().size(), 2 * cases.size());

    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.name);
        int calls = 0;
        for (const Ending& e : endings.items()) {
            if (e.identifier.rfind(fault.name + "@", 0) != 0) continue;
            ++calls;
            EXPECT_FALSE(e.success);
            EXPECT_EQ(e.failure.error, fault.expected) << eng::netErrorName(e.failure.error) << ": " << e.failure.message;
            // A negative expectedStatus means that the case sets no status to compare.
            if (fault.expectedStatus >= 0) {
                EXPECT_EQ(e.failure.status, fault.expectedStatus);
            }
            EXPECT_LE(e.elapsed, kEndBound);
        }
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(readFile(path("existing/" + fault.name + "/file.bin")), oldContents);
        // No temporary file stays behind either.
        EXPECT_EQ(filesIn(path("existing/" + fault.name)), std::vector<std::string>{"file.bin"});
        EXPECT_TRUE(filesIn(path("fresh/" + fault.name)).empty());
    }
    // The log must agree with the handlers. It is static, not tied to this downloader, so entries
    // are picked by the same name prefix.
    const auto log = Downloader::taskLog();
    for (const FaultCase& fault : cases) {
        for (const auto& entry : log) {
            if (entry.identifier.rfind(fault.name + "@", 0) != 0) continue;
            EXPECT_TRUE(entry.ended);
            EXPECT_EQ(entry.outcome, fault.expected) << fault.name;
        }
    }
}

TEST_F(DownloaderFaultsTest, TargetsThatCannotBeWrittenFailWithoutHarm) {
    // The server's answer is good, so only the target can make these downloads fail.
    server.serve("/file", loopback::Response::text(200, "new"));
    writeFile(path("blocker"), "a file where a folder is wanted");
    std::filesystem::create_directories(path("a-folder"));
    struct Case {
        std::string name;
        std::string target;
    };
    // No name at all, a folder without a file name, a path that would need a plain file as its
    // folder, and a folder where the file should go.
    const std::vector<Case> cases = {
        {"empty path", ""},
        {"folder path", path("somewhere/")},
        {"parent is a file", path("blocker/file.bin")},
        {"target is a folder", path("a-folder")},
    };
    auto downloader = Downloader::create();
    Mailbox<std::pair<std::string, DownloadFailure>> failures;
    std::atomic<int> successes{0};
    for (const Case& c : cases) {
        downloader->startDownload(
            {server.url("/file"), c.target, c.name}, [&](const DownloadTask&) { ++successes; },
            [&](const DownloadTask& task, const DownloadFailure& f) { failures.put({task.identifier, f}); });
    }
    ASSERT_TRUE(failures.waitForCount(cases.size(), kEndBound));
    // The failures alone do not show that no success handler is still to come; the counter is read
    // only after the downloader is idle.
    EXPECT_TRUE(downloader->waitUntilIdle(kEndBound));
    EXPECT_EQ(successes.load(), 0);
    for (const auto& [name, failure] : failures.items()) {
        EXPECT_EQ(failure.error, NetError::FileError) << name << ": " << eng::netErrorName(failure.error);
    }
    // What stood in the way must survive: the blocking file keeps its text, and the folder is
    // neither replaced nor filled.
    EXPECT_EQ(readFile(path("blocker")), "a file where a folder is wanted");
    EXPECT_TRUE(std::filesystem::is_directory(path("a-folder")));
    EXPECT_TRUE(filesIn(path("a-folder")).empty());
}

}  // namespace
}  // namespace nettest
