#pragma once
// The engine's message box: a message with a title, shown from any thread
// (the host's too); returns at once. The texts are shown exactly as given and
// never used as a format. The desktop prints the box to the log (tag
// "MessageBox"); every box is recorded for tests.

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

struct MessageBoxRecord {
    std::string message;
    std::string title;
    std::thread::id thread;
};

void showMessageBox(std::string_view message, std::string_view title);
// A title of two lines, joined with a line break.
void showMessageBox(std::string_view message, std::string_view titleFirstLine, std::string_view titleSecondLine);

std::vector<MessageBoxRecord> messageBoxLog();
void clearMessageBoxLog();

}  // namespace eng
