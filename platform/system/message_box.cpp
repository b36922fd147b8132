#include "platform/system/message_box.h"

#include <mutex>

#include "platform/base/log.h"

namespace eng {
namespace {

constexpr size_t kMaxRecords = 1000;

struct BoxLog {
    std::mutex mutex;
    std::vector<MessageBoxRecord> records;
};

BoxLog& boxLog() {
    static BoxLog* log = new BoxLog();  // never destroyed: host threads may show boxes during exit
    return *log;
}

}  // namespace

void showMessageBox(std::string_view message, std::string_view title) {
    MessageBoxRecord record{std::string(message), std::string(title), std::this_thread::get_id()};
    {
        BoxLog& log = boxLog();
        std::lock_guard lock(log.mutex);
        if (log.records.size() >= kMaxRecords) log.records.erase(log.records.begin());
        log.records.push_back(record);
    }
    logInfo("MessageBox", "[" + record.title + "] " + record.message);
}

void showMessageBox(std::string_view message, std::string_view titleFirstLine, std::string_view titleSecondLine) {
    std::string title(titleFirstLine);
    title += '\n';
    title += titleSecondLine;
    showMessageBox(message, title);
}

std::vector<MessageBoxRecord> messageBoxLog() {
    std::lock_guard lock(boxLog().mutex);
    return boxLog().records;
}

void clearMessageBoxLog() {
    std::lock_guard lock(boxLog().mutex);
    boxLog().records.clear();
}

}  // namespace eng
