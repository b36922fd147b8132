#pragma once
// How a step that can be refused answers: done, or refused with a message for
// a person ("frame size 0x768 refused: ..."). Starting, opening, setting up
// and writing answer with this, so that an empty optional never has to mean
// that all went well.

#include <optional>
#include <string>
#include <utility>

namespace eng {

class [[nodiscard]] Status {
public:
    static Status done() { return Status(); }
    static Status refused(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !refused_; }
    // Empty when done.
    const std::string& message() const { return message_; }
    // The same refusal with what was being done in front ("headless OpenGL ES: ...").
    Status within(const std::string& what) const { return ok() ? *this : refused(what + ": " + message_); }

private:
    Status() = default;
    explicit Status(std::string message) : refused_(true), message_(std::move(message)) {}

    bool refused_ = false;
    std::string message_;
};

// A value, or the refusal that stands in for it.
template <typename T>
class [[nodiscard]] StatusOr {
public:
    StatusOr(T value) : value_(std::move(value)), status_(Status::done()) {}  // NOLINT: implicit on purpose
    StatusOr(Status refusal)  // NOLINT: implicit on purpose
        : status_(refusal.ok() ? Status::refused("no value was made") : std::move(refusal)) {}

    bool ok() const { return value_.has_value(); }
    const Status& status() const { return status_; }
    // Only when ok().
    T& value() { return *value_; }
    const T& value() const { return *value_; }

private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace eng
