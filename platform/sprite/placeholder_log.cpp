#include "platform/sprite/placeholder_log.h"

#include <mutex>

#include "platform/base/log.h"

namespace eng {
namespace {

// A long session keeps only the newest.
constexpr size_t kMaxWarnings = 10000;

std::mutex g_mutex;
std::vector<PlaceholderWarning>& warnings() {
    static std::vector<PlaceholderWarning>* list = new std::vector<PlaceholderWarning>();
    return *list;
}

}  // namespace

void notePlaceholder(const std::string& picture, const std::string& reason) {
    logWarning("sprite", "picture '" + picture + "' shown as an empty placeholder: " + reason);
    std::lock_guard lock(g_mutex);
    auto& list = warnings();
    if (list.size() >= kMaxWarnings) list.erase(list.begin(), list.begin() + kMaxWarnings / 2);
    list.push_back({picture, reason});
}

std::vector<PlaceholderWarning> placeholderWarnings() {
    std::lock_guard lock(g_mutex);
    return warnings();
}

void clearPlaceholderWarnings() {
    std::lock_guard lock(g_mutex);
    warnings().clear();
}

}  // namespace eng
