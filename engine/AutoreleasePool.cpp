#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* obj) { objects_.push_back(obj); }

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* obj : batch) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

}  // namespace eng
