#pragma once

namespace eng {

// Intrusive reference count shared by every engine and game object.
// A fresh object has one reference, owned by whoever called `new`; `create`
// factories hand that reference to the autorelease pool.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the current autorelease pool, drained at frame end.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refCount_ = 1;
};

// Two-phase creation: construct, run `init(args...)`, autorelease.
// A failed init deletes the object and yields null.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new T();
    if (!obj->init(static_cast<Args&&>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace eng
