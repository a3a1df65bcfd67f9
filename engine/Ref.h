#pragma once

namespace eng {

// Intrusive reference count shared by every engine and game object.
// A fresh object has one reference, owned by whoever called `new`; `create`
// factories hand that reference to the autorelease pool.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: the frame retains and releases thousands of objects.
    void retain() { ++refCount_; }
    // Drops one reference; deletes the object when none is left.
    void release() {
        if (refCount_ > 1)
            --refCount_;
        else
            releaseLast();
    }
    // Hands one reference to the current autorelease pool, drained at frame end.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    // The last reference going (or a release too many, which is logged and ignored).
    void releaseLast();

    unsigned refCount_ = 1;
};

// Two-phase creation through a named initialiser (initWithFile, initWithSpriteFrame, ...):
// construct, run `init(object)`, autorelease; a failed init deletes the object and yields null.
//   return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
template <class T, class Init>
T* createWith(Init&& init) {
    T* obj = new T();
    if (!init(*obj)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// Two-phase creation through `init(args...)`. Kept apart from createWith: classes with a
// protected constructor befriend this one.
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
