#pragma once
// Intrusive reference counting: parents own children, the scheduler keeps a
// node alive while stepping it, and any raw pointer can become an owner again.

#include <cstdint>
#include <utility>

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { ++refCount_; }
    void release() const {
        if (--refCount_ == 0) delete this;
    }
    int32_t referenceCount() const { return refCount_; }

private:
    mutable int32_t refCount_ = 0;
};

template <typename T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {  // NOLINT: implicit on purpose, raw pointers re-own
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <typename U>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}  // NOLINT
    ~Ptr() {
        if (p_) p_->release();
    }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const& { return p_ != nullptr; }
    explicit operator bool() && { return p_ != nullptr; }  // a test of a temporary is safe
    // Only a named owner hands out its raw pointer: one taken from a
    // temporary would dangle once the temporary has gone.
    operator T*() const& { return p_; }  // NOLINT
    operator T*() && = delete;
    void reset() { Ptr().swap(*this); }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

template <typename T, typename... Args>
[[nodiscard]] Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace eng
