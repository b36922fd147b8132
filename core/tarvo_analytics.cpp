#include "core/tarvo_analytics.h"

#include "host/host_bridge.h"

// The same host calls as the bridge functions of those names.
void TarvoAnalytics::logScreen(const char* name) { ::logScreen(name); }

void TarvoAnalytics::logAction(const char* category, const char* text) { ::logAction(category, text); }
