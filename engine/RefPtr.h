#pragma once

#include <utility>

namespace eng {

// An owning handle to a reference-counted object: it retains what it is given and releases
// it on reset, reassignment and destruction. A member that keeps an object alive is a
// RefPtr; a plain pointer member never owns its target.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit, so `ptr = node;` reads as it means
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    // Takes over the one reference of an object fresh from `new`, without retaining it.
    static RefPtr adopt(T* object) {
        RefPtr handle;
        handle.object_ = object;
        return handle;
    }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    // Releases the held object (if any); the handle is empty afterwards.
    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT: hands the object to APIs taking T*

private:
    T* object_ = nullptr;
};

}  // namespace eng
