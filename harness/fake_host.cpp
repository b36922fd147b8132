/*
 * Answers host calls from a map of scripted entries guarded by one mutex. Each setter replaces the
 * whole entry of its triple, so a later answer undoes an earlier throw and the other way round. A
 * call copies its entry out under the lock and then works on the copy, so entries may be changed
 * or removed while a handler is still running.
 */
#include "harness/fake_host.h"

#include "platform/base/log.h"

namespace eng {

// The key owns copies of the three strings, so the caller's views need not outlive the call.
FakeHost::Key FakeHost::key(std::string_view classPath, std::string_view method, std::string_view signature) {
    return {std::string(classPath), std::string(method), std::string(signature)};
}

void FakeHost::setHandler(std::string_view classPath, std::string_view method, std::string_view signature,
                          Handler handler) {
    std::lock_guard lock(mutex_);
    entries_[key(classPath, method, signature)] = Entry{std::move(handler), {}, false};
}

void FakeHost::setAnswer(std::string_view classPath, std::string_view method, std::string_view signature,
                         HostValue value) {
    // The lock is taken inside setHandler; taking it here as well would lock a non-recursive mutex
    // twice.
    setHandler(classPath, method, signature, [value = std::move(value)](const std::vector<HostValue>&) { return value; });
}

void FakeHost::setThrow(std::string_view classPath, std::string_view method, std::string_view signature,
                        std::string message) {
    std::lock_guard lock(mutex_);
    entries_[key(classPath, method, signature)] = Entry{{}, std::move(message), true};
}

void FakeHost::remove(std::string_view classPath, std::string_view method, std::string_view signature) {
    std::lock_guard lock(mutex_);
    entries_.erase(key(classPath, method, signature));
}

void FakeHost::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

// The result is written only when the outcome is Returned; after a failed lookup or a throw it is
// left as the caller passed it.
HostCallOutcome FakeHost::call(const HostCallRequest& request, HostValue& result) {
    const std::string where =
        std::string(request.classPath) + "." + std::string(request.method) + " " + request.signature;
    Entry entry;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(key(request.classPath, request.method, request.signature));
        if (it != entries_.end()) {
            // The handler is copied for each call, so state it captures by value starts afresh
            // every time; a counter has to be captured by reference or through a pointer.
            entry = it->second;
            found = true;
        }
    }
    if (!found) {
        logError("jni", "fake host: no such method: " + where);
        logError("jni", "static method not found: " + where);
        return HostCallOutcome::LookupFailed;
    }
    if (entry.throws) {
        logError("jni", "fake host exception: " + entry.throwMessage + " (thrown by " + where + ")");
        return HostCallOutcome::Threw;
    }
    // The handler runs outside the lock, so it may itself set answers.
    try {
        // An entry set with an empty std::function gives the empty value of the requested type
        // instead of throwing.
        result = entry.handler ? entry.handler(request.arguments) : emptyHostValue(request.resultType);
    } catch (...) {
        logError("jni", "fake host handler failed: " + where);
        return HostCallOutcome::Threw;
    }
    return HostCallOutcome::Returned;
}

}  // namespace eng
