// The message box shows its texts exactly, from any thread, and records them.

#include <gtest/gtest.h>

#include <thread>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/system/message_box.h"

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        // The tests expect exact numbers of boxes and log lines, so nothing may be left over from
        // an earlier test in the same process.
        eng::ProcessState::restart();
    }
};

TEST_F(MessageBoxTest, TextsAreShownAsGivenNeverAsAFormat) {
    // Used as a printf format, these percent signs would ask for arguments that were never given.
    eng::showMessageBox("/sdcard/100%d %s%n.png", "Screenshot %s Captured");
    const auto boxes = eng::messageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "/sdcard/100%d %s%n.png");
    EXPECT_EQ(boxes[0].title, "Screenshot %s Captured");
    EXPECT_EQ(boxes[0].thread, std::this_thread::get_id());
    // The desktop prints it.
    const auto lines = eng::capturedLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, "MessageBox");
    EXPECT_EQ(lines[0].text, "[Screenshot %s Captured] /sdcard/100%d %s%n.png");
}

TEST_F(MessageBoxTest, ATitleOfTwoLinesIsJoinedWithALineBreak) {
    // The message comes first, then the two title lines.
    eng::showMessageBox("Connection Failed", "Could not connect to server.", "Check your internet connection");
    ASSERT_EQ(eng::messageBoxLog().size(), 1u);
    EXPECT_EQ(eng::messageBoxLog()[0].title, "Could not connect to server.\nCheck your internet connection");
}

TEST_F(MessageBoxTest, BoxesFromManyThreadsAreAllKeptWithTheirThread) {
    constexpr int kThreads = 8, kBoxes = 50;
    std::vector<std::thread> threads;
    // Sized before any thread starts, so each thread writes its own element without a lock and
    // nothing is moved meanwhile.
    std::vector<std::thread::id> ids(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ids] {
            ids[static_cast<size_t>(t)] = std::this_thread::get_id();
            for (int i = 0; i < kBoxes; ++i) eng::showMessageBox(std::to_string(t), "t");
        });
    }
    // The ids and the box log are read only after every join, when all writes are done.
    for (auto& thread : threads) thread.join();
    const auto boxes = eng::messageBoxLog();
    ASSERT_EQ(boxes.size(), static_cast<size_t>(kThreads * kBoxes));
    // The message carries the thread's index, so no order between threads is assumed among the 400
    // boxes.
    for (const auto& box : boxes) EXPECT_EQ(box.thread, ids[static_cast<size_t>(std::stoi(box.message))]);
}
