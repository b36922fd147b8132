/*
 * Copies each box into one process-wide bounded log and prints it through logInfo on the calling
 * thread. Both overloads end in the two-argument one, so a box is recorded once; the snapshot and
 * the clearing work on the same log, which a restart also empties.
 */
#include "platform/system/message_box.h"

#include "platform/base/bounded_record.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

BoundedRecord<MessageBoxRecord>& boxLog() {
    // Never destroyed: host threads may show boxes during exit.
    static auto* log = new BoundedRecord<MessageBoxRecord>(1000);
    return *log;
}

}  // namespace

void showMessageBox(std::string_view message, std::string_view title) {
    // The views are copied, so the record outlives the caller's buffers.
    MessageBoxRecord record{std::string(message), std::string(title), std::this_thread::get_id()};
    boxLog().push(record);
    logInfo("MessageBox", "[" + record.title + "] " + record.message);
}

void showMessageBox(std::string_view message, std::string_view titleFirstLine, std::string_view titleSecondLine) {
    std::string title(titleFirstLine);
    title += '\n';
    title += titleSecondLine;
    showMessageBox(message, title);
}

std::vector<MessageBoxRecord> messageBoxLog() { return boxLog().snapshot(); }

void clearMessageBoxLog() { boxLog().clear(); }

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("message box log", [] {
    clearMessageBoxLog();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
