// A host without a class or a method: error lines at every call, the empty
// result, nothing pending, and the thread's next JNI call works.

#include <functional>
#include <thread>

#include "core/global_var.h"
#include "host/host_bridge.h"
#include "java_host_test.h"
#include "platform/jni/host_call.h"

namespace {

// The function makes the call and judges its result; the class path, method and signature serve
// only to build the expected log line, so they must match what the called function looks up. Void
// calls have no result to judge and return true.
struct MissingCase {
    const char* what;
    std::function<bool()> callGivesEmptyResult;
    const char* classPath;
    const char* method;
    const char* signature;
};

const std::vector<MissingCase>& reducedHostCases() {
    static const std::vector<MissingCase> cases = {
        {"missing boolean method", [] { return !isTablet(); }, kCreativeWrapper, "isTablet", "()Z"},
        {"missing boolean method through GlobalVar", [] { return !GlobalVar::jniIsTablet(); }, kCreativeWrapper,
         "isTablet", "()Z"},
        {"missing text method", [] { return GlobalVar::jniGetUUID().empty(); }, kCreativeWrapper, "getUUID",
         "()Ljava/lang/String;"},
        {"missing float method", [] { return getAvailableMemory() == 0.0f; }, kCreativeWrapper, "getAvailableMemory",
         "()F"},
        {"missing class", [] { showInterstitialAdmob(); return true; },
         "com/tarvostudio/library/AdMobInterstitialAdsWrapper", "showInterstitialAds", "()V"},
        {"another missing class", [] { loginFB(); return true; }, "com/tarvostudio/library/FacebookWrapper",
         "login", "()V"},
    };
    return cases;
}

// For the first row this gives "static method not found:
// com/tarvostudio/wrapper/CreativeWrapper.isTablet ()Z".
std::string lookupLine(const MissingCase& c) {
    return std::string("static method not found: ") + c.classPath + "." + c.method + " " + c.signature;
}

// Runs the case twice: the failure is logged again each time.
void expectFailedLookup(const MissingCase& c) {
    SCOPED_TRACE(c.what);
    eng::clearCapturedLog();
    eng::clearHostCallLog();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(c.callGivesEmptyResult());
        // The environment belongs to the calling thread, so the pending check has to run here, on
        // the thread that made the call, and after each round.
        JNIEnv* env = eng::JniHelper::env();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
    }
    std::vector<std::string> errors;
    for (const eng::LogLine& line : eng::capturedLog()) {
        if (line.tag == "jni" && line.priority == eng::LogPriority::Error) errors.push_back(line.text);
    }
    // Two lines per call: why the lookup failed, then the method it was.
    ASSERT_EQ(errors.size(), 4u);
    // Round one fills indexes 0 and 1, round two 2 and 3. Only the method lines at 1 and 3 are
    // compared; the reasons at 0 and 2 are merely counted.
    EXPECT_EQ(errors[1], lookupLine(c));
    EXPECT_EQ(errors[3], lookupLine(c));
    const auto calls = eng::hostCallLog();
    // Checked before getPackageName below, which would add a third record.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].outcome, eng::HostCallOutcome::LookupFailed);

    // The same thread's next call reaches the host.
    EXPECT_EQ(getPackageName(), kDefaultPackageName);
}

}  // namespace

TEST_F(ReducedHostTest, EachMissingClassOrMethodGivesTheEmptyResultWithErrorLinesAndNothingPending) {
    for (const MissingCase& c : reducedHostCases()) expectFailedLookup(c);
    // None of the failed calls reached Java; the follow-up calls did.
    const auto javaCalls = eng::JavaHostStandIn::calls();
    // Failed lookups leave no trace in Java, so six rows give six records, one follow-up call
    // each.
    ASSERT_EQ(javaCalls.size(), reducedHostCases().size());
    for (const auto& call : javaCalls) EXPECT_EQ(call.method, "getPackageName");
}

// JNI's FindClass resolves classes through a different loader on a natively attached thread than
// inside a Java-called method, so the same rows are worth running on a thread of their own.
TEST_F(ReducedHostTest, LookupsFailTheSameWayOnALibraryThread) {
    std::thread library([] {
        for (const MissingCase& c : reducedHostCases()) expectFailedLookup(c);
    });
    // The join has to come before the test ends, because TearDown drops the reduced class set that
    // the thread's lookups depend on.
    library.join();
}

TEST_F(ReducedHostTest, CallsTheReducedHostStillHasWork) {
    EXPECT_TRUE(eng::JavaHostStandIn::setCountry("Malaysia"));
    EXPECT_EQ(getCountry(), "Malaysia");
    EXPECT_TRUE(jniErrors().empty());
}

// The signature follows from the template's result type and the arguments: int32_t with no
// argument gives "()I", while std::string with one text gives
// "(Ljava/lang/String;)Ljava/lang/String;".
TEST_F(JavaHostTest, AWrongSignatureOrAnUnknownClassFailsLikeAMissingMethod) {
    // isTablet exists as "()Z" only.
    EXPECT_EQ(eng::callStaticMethod<int32_t>(kCreativeWrapper, "isTablet"), 0);
    EXPECT_FALSE(exceptionPending());
    ASSERT_FALSE(jniErrors().empty());
    EXPECT_EQ(jniErrors().back(), "static method not found: com/tarvostudio/wrapper/CreativeWrapper.isTablet ()I");

    // Without this, front() below would still be the reason line of the isTablet failure.
    eng::clearCapturedLog();
    EXPECT_EQ(eng::callStaticMethod<std::string>("com/tarvostudio/library/NoSuchWrapper", "getName", "x"), "");
    EXPECT_FALSE(exceptionPending());
    ASSERT_FALSE(jniErrors().empty());
    EXPECT_EQ(jniErrors().back(),
              "static method not found: com/tarvostudio/library/NoSuchWrapper.getName (Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_NE(jniErrors().front().find("ClassNotFoundException"), std::string::npos) << jniErrors().front();

    EXPECT_EQ(getPackageName(), kDefaultPackageName);
}
