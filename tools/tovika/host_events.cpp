#include "host_events.h"

#include <dlfcn.h>

namespace tovika {
namespace {

// The host's wrapper class declares these natives; the library exports them.
constexpr const char* kPausedEntry = "Java_com_tarvostudio_wrapper_CreativeWrapper_onAppPaused";
constexpr const char* kResumedEntry = "Java_com_tarvostudio_wrapper_CreativeWrapper_onAppResumed";

using NativeEntry = void (*)(void* env, void* wrapperClass);

}  // namespace

bool sendHostEvent(HostEvent event, std::string* error) {
    const char* name = event == HostEvent::Paused ? kPausedEntry : kResumedEntry;
    void* symbol = dlsym(RTLD_DEFAULT, name);
    if (!symbol) {
        if (error) *error = std::string("the library has no host callback ") + name;
        return false;
    }
    // Neither entry reads its JNI arguments.
    reinterpret_cast<NativeEntry>(symbol)(nullptr, nullptr);
    return true;
}

}  // namespace tovika
