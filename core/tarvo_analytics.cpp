#include "core/tarvo_analytics.h"

// Stub until the host bridge lands (the bridge work replaces this file).
void TarvoAnalytics::logScreen(const char*) {}
void TarvoAnalytics::logAction(const char*, const char*) {}
