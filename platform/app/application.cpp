/*
 * Keeps one process-wide pointer to the current Application, and one set of context attributes
 * usable before any object exists.
 */
#include "platform/app/application.h"

#include <atomic>

#include "build_settings.h"

namespace eng {
namespace {
std::atomic<Application*> g_current{nullptr};
ContextAttributes g_attributes;
}  // namespace

Application::Application() { g_current.store(this); }

Application::~Application() {
    Application* self = this;
    // Clears the pointer only while it still names this object. self is a separate variable
    // because a failed exchange overwrites it.
    g_current.compare_exchange_strong(self, nullptr);
}

Application* Application::current() { return g_current.load(); }

void Application::setContextAttributes(const ContextAttributes& attributes) { g_attributes = attributes; }
ContextAttributes Application::contextAttributes() { return g_attributes; }

std::string Application::versionName() const { return settings::kVersionName; }

}  // namespace eng
