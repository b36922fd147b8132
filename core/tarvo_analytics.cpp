#include "core/tarvo_analytics.h"

#include "host/host_classes.h"
#include "platform/jni/host_call.h"

void TarvoAnalytics::logScreen(const char* name) {
    eng::callStaticMethod(HostClass::kFirebaseWrapper, "logScreen", name);
}

void TarvoAnalytics::logAction(const char* category, const char* text) {
    eng::callStaticMethod(HostClass::kFirebaseWrapper, "logEvent", category, text);
}
