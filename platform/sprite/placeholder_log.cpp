/*
 * Logs a warning for a picture that cannot be shown and keeps its name and reason in one
 * process-wide bounded record, read as a snapshot and emptied by the restart hook.
 */
#include "platform/sprite/placeholder_log.h"

#include "platform/base/bounded_record.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

// A long session keeps only the newest.
BoundedRecord<PlaceholderWarning>& warnings() {
    // Allocated on first use and never deleted, so it stays usable during static destruction.
    static auto* record = new BoundedRecord<PlaceholderWarning>(10000);
    return *record;
}

}  // namespace

void notePlaceholder(const std::string& picture, const std::string& reason) {
    logWarning("sprite", "picture '" + picture + "' shown as an empty placeholder: " + reason);
    warnings().push({picture, reason});
}

std::vector<PlaceholderWarning> placeholderWarnings() { return warnings().snapshot(); }

void clearPlaceholderWarnings() { warnings().clear(); }

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("placeholder warnings", [] {
    clearPlaceholderWarnings();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
