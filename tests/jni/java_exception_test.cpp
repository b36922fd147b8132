// A host method that throws: the exception is logged with its class and
// message and cleared, and the call gives its empty result.

#include <functional>

#include "core/global_var.h"
#include "host/host_bridge.h"
#include "java_host_test.h"

// Each row scripts a throw for one host method, calls it through the game's own function, then
// withdraws the script and calls again on the same thread. The second call matters because JNI
// forbids most calls while an exception is pending, so one left uncleared would spoil it.
TEST_F(JavaHostTest, AThrowingHostMethodIsLoggedClearedAndGivesTheEmptyResult) {
    struct Case {
        const char* method;
        const char* signature;
        std::function<bool()> callGivesEmptyResult;
        // For isTablet both answers are false and showRate returns nothing, so those two rows rest
        // on the log and call record checks instead.
        std::function<bool()> callGivesNormalResult;
    };
    const std::vector<Case> cases = {
        {"getPackageName", "()Ljava/lang/String;", [] { return GlobalVar::jniGetPackageName().empty(); },
         [] { return GlobalVar::jniGetPackageName() == kDefaultPackageName; }},
        {"isTablet", "()Z", [] { return !isTablet(); }, [] { return !isTablet(); }},
        {"hasInternetAccess", "()Z", [] { return !isInternetAvailable(); }, [] { return isInternetAvailable(); }},
        {"getVersionSDK", "()I", [] { return getVersionSDK() == 0; }, [] { return getVersionSDK() == 33; }},
        {"getAvailableMemory", "()F", [] { return getAvailableMemory() == 0.0f; },
         [] { return getAvailableMemory() == 512.0f; }},
        {"showRate", "()V", [] { showRate(); return true; }, [] { showRate(); return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        eng::clearCapturedLog();
        eng::clearHostCallLog();
        // The percent sequence must reach the log unchanged; a message used as a format string
        // would not.
        ASSERT_TRUE(eng::JavaHostStandIn::setThrow(kCreativeWrapper, c.method, c.signature, "host broke: 100%s"));
        EXPECT_TRUE(c.callGivesEmptyResult());
        EXPECT_FALSE(exceptionPending());
        const auto errors = jniErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("com.tarvostudio.standin.ScriptedHostException: host broke: 100%s (thrown by ") +
                                 kCreativeWrapper + "." + c.method + " " + c.signature + ")");
        ASSERT_EQ(eng::hostCallLog().size(), 1u);
        EXPECT_EQ(eng::hostCallLog()[0].outcome, eng::HostCallOutcome::Threw);

        // The next call on this thread is a normal one.
        ASSERT_TRUE(eng::JavaHostStandIn::clearAnswer(kCreativeWrapper, c.method, c.signature));
        EXPECT_TRUE(c.callGivesNormalResult());
        // The captured log is not cleared between the two calls, so a count still at 1 means the
        // normal call added no error.
        EXPECT_EQ(jniErrors().size(), 1u);
    }
    // The throwing calls did reach Java.
    const auto calls = eng::JavaHostStandIn::calls();
    // Rows leave a throwing and a normal call in turn: six rows give 12 records, and row 2's
    // throwing call sits at index 4.
    ASSERT_EQ(calls.size(), 2 * cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(calls[2 * i].method, cases[i].method);
}
