#pragma once

namespace eng {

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

}  // namespace eng
