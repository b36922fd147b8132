// The library's own threads: attached when they first call the host, never
// returning to Java, detached when they end; threads attached by someone else
// are left as they are.

#include <thread>

#include "core/global_var.h"
#include "core/tarvo_analytics.h"
#include "host/host_bridge.h"
#include "java_host_test.h"

TEST_F(JavaHostTest, HundredThousandCallsFromANativeThreadRunOutOfNothing) {
    constexpr int kCalls = 100'000;
    ASSERT_TRUE(eng::JavaHostStandIn::setUrlBody("{\"native\":\"\xF0\x9F\xA5\x95\"}"));
    ASSERT_TRUE(eng::JavaHostStandIn::setRecording(false));
    eng::setHostCallRecording(eng::HostCallRecording::Off);

    int wrong = 0;
    bool attachedHere = false;
    std::thread library([&] {
        for (int i = 0; i < kCalls; ++i) {
            // A text argument, a text result and the class: three local references a call.
            if (GlobalVar::jniGetStringFromURL("http://127.0.0.1:9/native?n=1") != "{\"native\":\"\xF0\x9F\xA5\x95\"}") {
                ++wrong;
            }
            if (i % 10 == 0) TarvoAnalytics::logAction("PERINGATAN", "Native_Key invalid : \xE2\x80\x94");
        }
        attachedHere = eng::JniHelper::isThreadAttachedHere();
    });
    library.join();
    eng::setHostCallRecording(eng::HostCallRecording::On);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(attachedHere);
    EXPECT_TRUE(jniErrors().empty());
    // TearDown fails the test on any VM warning, "JNI local refs ... exceeds capacity" among them.
}

TEST_F(JavaHostTest, ANativeThreadThatCalledTheHostIsDetachedWhenItEnds) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(eng::JavaHostStandIn::clearCalls());
        std::thread library([] { EXPECT_EQ(getPackageName(), kDefaultPackageName); });
        library.join();
        const auto calls = eng::JavaHostStandIn::calls();
        ASSERT_EQ(calls.size(), 1u);
        const std::string javaName = calls[0].thread;
        EXPECT_EQ(javaName.rfind("tovika-native-", 0), 0u) << javaName;
        EXPECT_FALSE(eng::JavaHostStandIn::isJavaThreadAlive(javaName)) << javaName << " is still attached";
    }
    // The VM carries on.
    EXPECT_EQ(getPackageName(), kDefaultPackageName);
}

TEST_F(JavaHostTest, AThreadAttachedBySomeoneElseIsLeftAttached) {
    // The engine thread was attached by the VM's creation.
    EXPECT_EQ(getPackageName(), kDefaultPackageName);
    EXPECT_FALSE(eng::JniHelper::isThreadAttachedHere());

    std::thread foreign([] {
        JavaVM* vm = eng::JniHelper::javaVM();
        JNIEnv* env = nullptr;
        char name[] = "foreign-attach";
        JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args), JNI_OK);
        EXPECT_EQ(getPackageName(), kDefaultPackageName);
        EXPECT_FALSE(eng::JniHelper::isThreadAttachedHere());
        JNIEnv* still = nullptr;
        EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&still), JNI_VERSION_1_6), JNI_OK);
        EXPECT_TRUE(eng::JavaHostStandIn::isJavaThreadAlive("foreign-attach"));
        vm->DetachCurrentThread();
    });
    foreign.join();
    EXPECT_FALSE(eng::JavaHostStandIn::isJavaThreadAlive("foreign-attach"));
}
