#pragma once
// Starts the Java host in this process as the device would: creates the
// Java VM with the stand-in host's classes on its class path, then has the
// Java side load the game library (System.load), so that the VM itself runs
// the library's load callback, which runs the game's load hook. One VM per
// process: a second start changes nothing. The VM's own messages (JNI check
// warnings among them) go to the log, tag "jvm", at warning priority.

#include <string>
#include <vector>

namespace eng {

struct JavaHostOptions {
    std::vector<std::string> classPath;  // jars and folders
    std::vector<std::string> vmOptions;  // as on the java command line, e.g. "-Xcheck:jni"
    std::string jvmLibrary;              // the VM's shared library
    std::string gameLibrary;             // what the Java side loads
};

// The stand-in host jar, the JDK's VM, the game library of this process.
JavaHostOptions defaultJavaHostOptions();

// False with the reason when the VM cannot be made or the library not loaded.
bool startJavaHost(const JavaHostOptions& options, std::string* error = nullptr);
bool isJavaHostRunning();

// Where the game library of this process lives ("" when it is not loaded).
std::string loadedGameLibraryPath();

}  // namespace eng
