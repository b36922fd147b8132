// A writer process is killed again and again in the middle of its sets; after
// every kill the file must load cleanly, holding exactly the state before the
// interrupted set or the state after it.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "store_fixture.h"

namespace store_test {
namespace {

using eng::StoreValue;
using eng::WriteStep;

constexpr int kKeys = 12;
constexpr int kKills = 40;
constexpr int kMaxSetsPerWriter = 1000;  // a writer that is never killed still ends
constexpr int kReportTimeoutMs = 10000;

std::string keyName(int k) { return "key" + std::to_string(k); }

// Set number n writes key n % kKeys with a value only that set writes; texts
// are a few kilobytes so that a kill can land inside the data.
StoreValue valueOfSet(int n) {
    switch (n % kKeys % 4) {
        case 0: return StoreValue::flag(n / kKeys % 2 == 0);
        case 1: return StoreValue::integer(n * 7919);
        case 2: return StoreValue::number(static_cast<float>(n) * 0.25f);
        default:
            return StoreValue::text("set " + std::to_string(n) + "\n\xE2\x9C\x93\n" +
                                    std::string(1500 + static_cast<size_t>(n * 37 % 1000), static_cast<char>('a' + n % 26)));
    }
}

eng::StoreEntries stateAfter(int sets) {
    eng::StoreEntries entries;
    for (int n = 1; n <= sets; ++n) entries[keyName(n % kKeys)] = valueOfSet(n);
    return entries;
}

enum class ReportKind : uint32_t { SetDone = 1, PausedAtStep = 2 };
struct Report {
    ReportKind kind;
    int32_t number;  // the set that finished, or the step the writer stopped before
};

// Where the writer stops and waits to be killed; none means it runs freely.
struct Pause {
    int set = 0;
    WriteStep step = WriteStep::OpenTemp;
};

void sendReport(int fd, ReportKind kind, int number) {
    const Report report{kind, number};
    while (::write(fd, &report, sizeof report) < 0 && errno == EINTR) {
    }
}

[[noreturn]] void runWriter(const std::string& path, int lastSet, std::optional<Pause> pause, int reportFd, int holdFd) {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setFilePath(path);
    int current = 0;
    if (pause) {
        store.setWriteFaultHook([&](WriteStep step) {
            if (current == pause->set && step == pause->step) {
                sendReport(reportFd, ReportKind::PausedAtStep, static_cast<int>(step));
                char c = 0;
                // Blocks until killed; ends if the test itself went away.
                while (::read(holdFd, &c, 1) < 0 && errno == EINTR) {
                }
                ::_exit(3);
            }
            return eng::WriteFault::None;
        });
    }
    for (int n = lastSet + 1; n <= lastSet + kMaxSetsPerWriter; ++n) {
        current = n;
        setTyped(store, keyName(n % kKeys), valueOfSet(n));
        sendReport(reportFd, ReportKind::SetDone, n);
    }
    ::_exit(0);
}

// Reads one report, or nothing at the end of the pipe or after the timeout.
std::optional<Report> nextReport(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kReportTimeoutMs) <= 0) return std::nullopt;
    Report report{};
    ssize_t n = 0;
    while ((n = ::read(fd, &report, sizeof report)) < 0 && errno == EINTR) {
    }
    if (n != static_cast<ssize_t>(sizeof report)) return std::nullopt;
    return report;
}

class StoreCrash : public StoreFixture {
protected:
    void TearDown() override {
        if (writer_ > 0) {
            ::kill(writer_, SIGKILL);
            ::waitpid(writer_, nullptr, 0);
        }
        StoreFixture::TearDown();
    }
    pid_t writer_ = -1;
};

TEST_F(StoreCrash, AKillAtAnyMomentLeavesTheOldOrTheNewStateNeverADamagedFile) {
    constexpr WriteStep kSteps[] = {WriteStep::OpenTemp, WriteStep::WriteFirstHalf, WriteStep::WriteSecondHalf,
                                    WriteStep::SyncTemp, WriteStep::Rename,         WriteStep::SyncFolder};
    int state = kKeys;
    ASSERT_TRUE(store().preset(stateAfter(state)));
    int pausedKills = 0, freeKills = 0, freeKillsAfterTheRename = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " after set " + std::to_string(state));
        // Even kills stop the writer before a chosen step of one of its next
        // three sets; odd kills hit a freely running writer at a varying moment.
        std::optional<Pause> pause;
        if (kill % 2 == 0) {
            const int j = kill / 2;
            pause = Pause{state + 1 + j / 6 % 3, kSteps[j % 6]};
        }
        int report[2], hold[2];
        ASSERT_EQ(::pipe(report), 0);
        ASSERT_EQ(::pipe(hold), 0);
        std::fflush(nullptr);
        writer_ = ::fork();
        ASSERT_GE(writer_, 0);
        if (writer_ == 0) {
            ::close(report[0]);
            ::close(hold[1]);
            runWriter(path(), state, pause, report[1], hold[0]);
        }
        ::close(report[1]);
        ::close(hold[0]);

        int lastDone = state;
        if (pause) {
            for (;;) {
                const auto r = nextReport(report[0]);
                ASSERT_TRUE(r) << "the writer stopped reporting";
                if (r->kind == ReportKind::PausedAtStep) break;
                lastDone = r->number;
            }
        } else {
            for (int done = 0; done < kill / 2 % 4; ++done) {
                const auto r = nextReport(report[0]);
                ASSERT_TRUE(r && r->kind == ReportKind::SetDone) << "the writer stopped reporting";
                lastDone = r->number;
            }
            // Not synchronisation: only spreads the kills over the write's moments.
            std::this_thread::sleep_for(std::chrono::microseconds(kill * 397 % 3000));
        }
        ASSERT_EQ(::kill(writer_, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer_, &status, 0), writer_);
        writer_ = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;
        ::close(hold[1]);
        while (const auto r = nextReport(report[0])) {
            if (r->kind == ReportKind::SetDone) lastDone = r->number;
        }
        ::close(report[0]);

        eng::clearCapturedLog();
        store().reload();
        const eng::StoreEntries found = store().dump();
        ASSERT_TRUE(storeLines(eng::LogPriority::Warning).empty()) << storeLines(eng::LogPriority::Warning)[0];
        ASSERT_FALSE(exists(path() + ".bad")) << "the file was damaged";

        if (pause) {
            ++pausedKills;
            ASSERT_EQ(lastDone, pause->set - 1);
            // Until the rename the old file is the store; from it on, the new one.
            const bool renamed = pause->step == WriteStep::SyncFolder;
            ASSERT_EQ(found, stateAfter(renamed ? pause->set : lastDone))
                << "stopped before " << eng::writeStepName(pause->step);
            state = renamed ? pause->set : lastDone;
        } else {
            ++freeKills;
            if (found == stateAfter(lastDone + 1)) {
                ++freeKillsAfterTheRename;
                state = lastDone + 1;
            } else {
                ASSERT_EQ(found, stateAfter(lastDone)) << "neither the state before nor after set " << lastDone + 1;
                state = lastDone;
            }
        }
    }
    EXPECT_EQ(pausedKills + freeKills, kKills);
    EXPECT_GT(state, kKeys + kKills / 2) << "the writers made too little progress to test much";
    std::cout << "[ info ] " << freeKills << " free kills, " << freeKillsAfterTheRename
              << " of them after the rename; " << state - kKeys << " sets in all\n";
}

}  // namespace
}  // namespace store_test
