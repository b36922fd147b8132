#pragma once
// Analytics through the host: screens by name and actions. Static only.

class TarvoAnalytics {
public:
    TarvoAnalytics() = delete;
    static void logScreen(const char* name);
    static void logAction(const char* category, const char* text);
};
