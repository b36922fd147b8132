// The in-process fake host answers bridge calls for screen tests without a
// Java VM: same recording, and an unregistered method fails like a failed
// lookup.

#include <gtest/gtest.h>

#include <thread>

#include "core/global_var.h"
#include "core/tarvo_analytics.h"
#include "host/host_bridge.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "harness/fake_host.h"
#include "platform/jni/host_call_log.h"

namespace {
constexpr const char* kCreativeWrapper = "com/tarvostudio/wrapper/CreativeWrapper";

std::vector<std::string> jniErrors() {
    std::vector<std::string> texts;
    for (const auto& line : eng::capturedLog()) {
        if (line.tag == "jni" && line.priority == eng::LogPriority::Error) texts.push_back(line.text);
    }
    return texts;
}
}  // namespace

// Puts the fake in place of the real host for each test, so bridge calls made by the game code end
// up in its handlers and in the host call log. Each test checks both sides: the value the caller
// gets and what was recorded or logged.
class FakeHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        eng::ProcessState::restart();
    }
    eng::FakeHost host;
    // Declared after the host because it refers to it: members are destroyed in reverse order, so
    // the fake is taken out of use before it goes away.
    eng::ScopedHostBackend useFake{host};
};

TEST_F(FakeHostTest, HandlersAnswerAndEveryCallIsRecorded) {
    host.setAnswer(kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", std::string("com.test.app"));
    host.setAnswer(kCreativeWrapper, "isTablet", "()Z", true);
    std::vector<std::vector<eng::HostValue>> seen;
    host.setHandler("com/tarvostudio/library/FirebaseWrapper", "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                    [&](const std::vector<eng::HostValue>& args) {
                        seen.push_back(args);
                        return eng::HostValue{};
                    });

    EXPECT_EQ(GlobalVar::jniGetPackageName(), "com.test.app");
    EXPECT_TRUE(GlobalVar::jniIsTablet());
    // The missing second argument reaches the host as an empty string, so a handler sees two
    // strings here.
    TarvoAnalytics::logAction("PERINGATAN", nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::vector<eng::HostValue>{std::string("PERINGATAN"), std::string()}));

    const auto log = eng::hostCallLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].method, "getPackageName");
    EXPECT_EQ(log[0].result, eng::HostValue(std::string("com.test.app")));
    EXPECT_EQ(log[2].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(log[2].thread, std::this_thread::get_id());
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(FakeHostTest, AMethodWithoutHandlerFailsLikeAFailedLookup) {
    EXPECT_FALSE(GlobalVar::jniIsTablet());
    EXPECT_EQ(GlobalVar::jniGetStringFromURL("http://x/"), "");
    EXPECT_EQ(getVersionSDK(), 0);
    EXPECT_EQ(getAvailableMemory(), 0.0f);
    const auto errors = jniErrors();
    // Four failed calls log two errors each, and the text with class, method and signature is the
    // second of a pair: index 1 for the first call, 3 for the second.
    ASSERT_EQ(errors.size(), 8u);
    EXPECT_EQ(errors[1], "static method not found: com/tarvostudio/wrapper/CreativeWrapper.isTablet ()Z");
    EXPECT_EQ(errors[3],
              "static method not found: com/tarvostudio/wrapper/CreativeWrapper.getStringFromURL "
              "(Ljava/lang/String;)Ljava/lang/String;");
    for (const auto& record : eng::hostCallLog()) EXPECT_EQ(record.outcome, eng::HostCallOutcome::LookupFailed);
}

TEST_F(FakeHostTest, AnAnswerOfTheWrongTypeOrAThrowGivesTheEmptyResult) {
    // The signature promises a boolean and the answer is an integer. It is not converted, although
    // 1 would read as true: the caller gets false, and the call is recorded as if the method had
    // thrown.
    host.setAnswer(kCreativeWrapper, "isTablet", "()Z", int32_t{1});
    host.setThrow(kCreativeWrapper, "getCountry", "()Ljava/lang/String;", "no country");
    EXPECT_FALSE(GlobalVar::jniIsTablet());
    EXPECT_EQ(GlobalVar::jniGetCountry(), "");
    const auto log = eng::hostCallLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].outcome, eng::HostCallOutcome::Threw);
    EXPECT_EQ(log[0].result, eng::HostValue(false));
    EXPECT_EQ(log[1].outcome, eng::HostCallOutcome::Threw);
    EXPECT_EQ(jniErrors().size(), 2u);
}
