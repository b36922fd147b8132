#pragma once
// A record kept for tests and dumps, safe from any thread. It is bounded so
// that a long session cannot grow it for ever: when full, the oldest half goes.

#include <mutex>
#include <vector>

namespace eng {

template <typename T>
class BoundedRecord {
public:
    explicit BoundedRecord(size_t capacity) : capacity_(capacity < 2 ? 2 : capacity) {}

    void push(T entry) {
        std::lock_guard lock(mutex_);
        if (entries_.size() >= capacity_) {
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(capacity_ / 2));
        }
        entries_.push_back(std::move(entry));
    }

    std::vector<T> snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::vector<T> entries_;
};

}  // namespace eng
