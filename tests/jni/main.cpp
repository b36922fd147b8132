// One Java VM for the whole program, with the VM's JNI checks on, started as
// the device's host starts it: the VM loads the library, which runs its load
// callback and the game's load hook.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log.h"
#include "harness/java_host_start.h"

namespace {

class JavaHostEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        eng::JavaHostOptions options = eng::defaultJavaHostOptions();
        options.vmOptions.push_back("-Xcheck:jni");
        std::string error;
        ASSERT_TRUE(eng::startJavaHost(options, &error)) << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::setLogEcho(eng::LogEcho::Silent);
    ::testing::AddGlobalTestEnvironment(new JavaHostEnvironment);
    return RUN_ALL_TESTS();
}
