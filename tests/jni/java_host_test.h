#pragma once
// Tests against the real Java VM and the stand-in host: a fresh script and
// record per test, and no JNI check warning from the VM at the end.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/jni/host_call_log.h"
#include "harness/java_host_start.h"
#include "harness/java_host_stand_in.h"
#include "platform/jni/jni_helper.h"

inline constexpr const char* kCreativeWrapper = "com/tarvostudio/wrapper/CreativeWrapper";
inline constexpr const char* kDefaultPackageName = "com.tarvostudio.tovikasayur";

class JavaHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eng::isJavaHostRunning());
        ASSERT_TRUE(eng::JavaHostStandIn::reset());
        eng::JavaHostStandIn::clearCallbackFailures();
        eng::setHostCallRecording(eng::HostCallRecording::On);
        eng::ProcessState::restart();
    }

    void TearDown() override {
        for (const eng::LogLine& line : eng::capturedLog()) {
            if (line.tag == "jvm") ADD_FAILURE() << "Java VM: " << line.text;
        }
    }

    static std::vector<std::string> jniErrors() {
        std::vector<std::string> texts;
        for (const eng::LogLine& line : eng::capturedLog()) {
            if (line.tag == "jni" && line.priority == eng::LogPriority::Error) texts.push_back(line.text);
        }
        return texts;
    }

    static bool exceptionPending() {
        JNIEnv* env = eng::JniHelper::env();
        return env && env->ExceptionCheck();
    }
};

// Lookups go to the reduced host: no AdMobInterstitialAdsWrapper, no
// FacebookWrapper, and a CreativeWrapper without isTablet, getUUID and
// getAvailableMemory.
class ReducedHostTest : public JavaHostTest {
protected:
    void SetUp() override {
        JavaHostTest::SetUp();
        reduced_.emplace(eng::reducedJavaHostJar());
        ASSERT_TRUE(reduced_->isOpen());
        ASSERT_TRUE(eng::JavaHostStandIn::reset());
        eng::clearCapturedLog();
    }
    void TearDown() override {
        reduced_.reset();
        JavaHostTest::TearDown();
    }

private:
    std::optional<eng::ScopedHostClassSet> reduced_;
};
