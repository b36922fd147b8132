// Bridge functions of the two analytics wrappers.

#include "host/host_bridge.h"
#include "host/host_classes.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

void logScreen(const char* name) { callStaticMethod(HostClass::kFirebaseWrapper, "logScreen", name); }
// An event is logged as a screen of that name.
void logEvent(const char* name) { callStaticMethod(HostClass::kFirebaseWrapper, "logScreen", name); }
void logAction(const char* category, const char* text) {
    callStaticMethod(HostClass::kFirebaseWrapper, "logEvent", category, text);
}
void logScreenGA(const char* name) { callStaticMethod(HostClass::kAnalyticsWrapper, "logScreen", name); }
void logEventGA(const char* category, const char* text) {
    callStaticMethod(HostClass::kAnalyticsWrapper, "logEvent", category, text);
}
