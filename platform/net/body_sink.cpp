/*
 * Two ends for a transfer's bytes: one gathers them in a string and hands it over in finish, the
 * other streams them into a temporary file and renames that over the target. Both choose in finish
 * by result.error, so the error has to be set before that call.
 */
#include "platform/net/body_sink.h"

#include <cstring>

namespace eng {

bool MemorySink::write(const char* data, size_t size) {
    if (keep_ == Keep::Body) body_.append(data, size);
    return true;
}

void MemorySink::finish(TransferResult& result) {
    // BadStatus counts as complete: a full 404 answer keeps its page as the body, while TimedOut
    // drops the partial bytes.
    const bool complete = result.error == NetError::Success || result.error == NetError::BadStatus;
    if (complete && keep_ == Keep::Body) result.body = std::move(body_);
    body_.clear();
}

bool FileSink::begin(std::string& error) {
    if (const int failed = temporary_.create(target_, MissingFolders::Create)) {
        error = "cannot create a temporary file beside '" + target_ + "': " + std::strerror(failed);
        return false;
    }
    return true;
}

bool FileSink::write(const char* data, size_t size) {
    return temporary_.write({reinterpret_cast<const uint8_t*>(data), size}) == 0;
}

void FileSink::finish(TransferResult& result) {
    if (result.error == NetError::Success) {
        if (const int failed = temporary_.renameOver(target_)) {
            result.error = NetError::FileError;
            result.message = "cannot move the download to '" + target_ + "': " + std::strerror(failed);
        }
    }
    temporary_.discard();
}

}  // namespace eng
