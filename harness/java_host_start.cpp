/*
 * Creates the Java VM inside this process and has Java load the game library, while the VM's own
 * output goes to the log. startJavaHost opens the VM library, builds the option list, creates the
 * VM, hands it to JniHelper and then calls the Java loader class. One mutex guards the running
 * flag for the whole start, and a second one guards the partial line of VM output, which may
 * arrive from any VM thread. Failures pass through one helper that logs the reason and copies it
 * to the caller.
 */
#include "harness/java_host_start.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "java_host_settings.h"
#include "platform/base/log.h"
#include "platform/jni/jni_helper.h"
#include "platform/jni/local_ref.h"

namespace eng {
namespace {

// The header names this tag as the place to look for the VM's messages; the start failures share
// it.
constexpr const char* kTag = "jvm";
constexpr const char* kLoaderClass = "com/tarvostudio/standin/LibraryLoader";

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

// Held through the whole start, the Java load included. It is not recursive, so code run by the
// library's load callback must not call startJavaHost or isJavaHostRunning.
std::mutex g_startMutex;
bool g_running = false;

// The VM writes its messages in pieces; whole lines go to the log.
std::mutex g_vmOutputMutex;
// Holds the text after the last newline until a later piece completes the line.
std::string g_vmOutput;

// After "a\nb" the line "a" is logged and "b" waits; a following "c\n" then logs "bc". Text that
// never gets its newline stays in the buffer.
void takeVmOutput(const char* text) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(g_vmOutputMutex);
        g_vmOutput += text;
        size_t newline;
        while ((newline = g_vmOutput.find('\n')) != std::string::npos) {
            lines.push_back(g_vmOutput.substr(0, newline));
            g_vmOutput.erase(0, newline + 1);
        }
    }
    // Logging happens after the lock is released, so a slow log does not hold up other threads
    // that bring VM output.
    for (const std::string& line : lines) logWarning(kTag, line);
}

// The VM calls this in place of vfprintf, so the signature must match it. The stream is ignored:
// normal and error output end up in the same log.
__attribute__((format(printf, 2, 0))) jint JNICALL vmPrintf(FILE* /*stream*/, const char* format, va_list args) {
    char text[4096];
    // vsnprintf cuts the text to the buffer but returns the full length, so the result can exceed
    // what was logged.
    const int length = std::vsnprintf(text, sizeof text, format, args);
    if (length < 0) return length;  // nothing was written, not even the terminator
    takeVmOutput(text);
    return length;
}

void JNICALL vmAbort() { logError(kTag, "the Java VM aborts the process"); }

// Returns false so that callers can report and leave in one statement; a null error pointer is
// allowed.
bool fail(std::string* error, const std::string& why) {
    logError(kTag, why);
    if (error) *error = why;
    return false;
}

// Asks the Java side to load the library; the VM then runs JNI_OnLoad.
bool loadGameLibrary(JNIEnv* env, const std::string& path, std::string* error) {
    // No Java method is on the stack here, so FindClass uses the system class loader, which
    // searches the class path given at VM creation.
    LocalRef<jclass> loader(env, env->FindClass(kLoaderClass));
    // The exception is cleared before the null test: a failed lookup leaves one pending, and most
    // JNI calls are not allowed until it is gone.
    if (JniHelper::clearPendingException(env, "while finding the host's library loader") || !loader) {
        return fail(error, std::string("no ") + kLoaderClass + " on the class path");
    }
    jmethodID load = env->GetStaticMethodID(loader.get(), "load", "(Ljava/lang/String;)Ljava/lang/String;");
    if (JniHelper::clearPendingException(env, "while finding LibraryLoader.load") || !load) {
        return fail(error, "the host's library loader has no load method");
    }
    LocalRef<jstring> javaPath(env, JniHelper::newJavaString(env, path));
    if (!javaPath) return fail(error, "could not pass the library path to Java");
    // The Java method answers null for success and a text with the reason for a refusal. A thrown
    // exception is a third outcome, so it must be checked before the result is read.
    LocalRef<jstring> refusal(env, static_cast<jstring>(env->CallStaticObjectMethod(loader.get(), load, javaPath.get())));
    if (JniHelper::clearPendingException(env, "while loading " + path)) return fail(error, "loading " + path + " threw");
    if (refusal) return fail(error, "the host could not load " + path + ": " + JniHelper::javaStringToUtf8(env, refusal.get()));
    return true;
}

}  // namespace

std::string loadedGameLibraryPath() {
    // RTLD_NOLOAD only finds a library that is already in the process and never loads one. A
    // successful call still raises the reference count, which the dlclose below gives back.
    void* handle = dlopen(settings::kGameLibraryName, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return {};
    std::string path;
    link_map* map = nullptr;
    // The path is copied into a string before dlclose, since the link map entry belongs to the
    // loader.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) path = map->l_name;
    dlclose(handle);
    return path;
}

JavaHostOptions defaultJavaHostOptions() {
    JavaHostOptions options;
    options.classPath = {settings::kJavaHostJar};
    // The process keeps its own signals (interrupt, quit); the VM needs no window.
    options.vmOptions = {"-Xrs", "-Djava.awt.headless=true"};
    options.jvmLibrary = settings::kJavaVmLibrary;
    // The copy already in the process comes first: loading that same path again yields the same
    // library with the same globals. The configured file is only the fallback.
    options.gameLibrary = loadedGameLibraryPath();
    if (options.gameLibrary.empty()) options.gameLibrary = settings::kGameLibraryFile;
    return options;
}

bool isJavaHostRunning() {
    std::lock_guard lock(g_startMutex);
    return g_running;
}

bool startJavaHost(const JavaHostOptions& options, std::string* error) {
    std::lock_guard lock(g_startMutex);
    // Counts as success, and the error text is left untouched.
    if (g_running) {
        logWarning(kTag, "the Java host already runs; the new options are ignored");
        return true;
    }
    // The handle is never closed, because the VM's code must stay mapped for the rest of the
    // process.
    void* jvm = dlopen(options.jvmLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!jvm) return fail(error, "cannot load the Java VM " + options.jvmLibrary + ": " + dlerror());
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(jvm, "JNI_CreateJavaVM"));
    if (!create) return fail(error, options.jvmLibrary + " has no JNI_CreateJavaVM");

    std::string classPath = "-Djava.class.path=";
    // Entries are joined with colons: "a.jar" and "b.jar" give "-Djava.class.path=a.jar:b.jar".
    for (size_t i = 0; i < options.classPath.size(); ++i) {
        if (i) classPath += ':';
        classPath += options.classPath[i];
    }
    std::vector<std::string> texts = options.vmOptions;
    texts.push_back(classPath);
    std::vector<JavaVMOption> vmOptions;
    // Each option points into a string of texts, so texts must be complete before this loop and
    // unchanged until the VM is created. Adding a string later could move them and leave dangling
    // pointers.
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    std::string printHook = "vfprintf", abortHook = "abort";
    // For these two names the VM reads extraInfo as a function pointer, which replaces its own
    // print and abort routines.
    vmOptions.push_back({printHook.data(), reinterpret_cast<void*>(&vmPrintf)});
    vmOptions.push_back({abortHook.data(), reinterpret_cast<void*>(&vmAbort)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes the creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // Creation also attaches the calling thread, and env is valid on that thread only.
    const jint created = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK || !vm || !env) {
        return fail(error, "JNI_CreateJavaVM failed (" + std::to_string(created) + ")");
    }
    // Must come before the load, whose callback can already need the VM through JniHelper.
    JniHelper::setJavaVM(vm);
    g_running = true;  // the VM exists now, whatever the load gives: there is never a second one
    if (options.gameLibrary.empty()) return fail(error, "no game library to load");
    return loadGameLibrary(env, options.gameLibrary, error);
}

}  // namespace eng
