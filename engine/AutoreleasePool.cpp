/*
 * Collects object pointers in one shared list until drain() passes that list, along with a spare
 * vector, to releaseBatch(); contains() searches it from front to back.
 */
#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/ReleaseBatch.h"

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* obj) { objects_.push_back(obj); }

void AutoreleasePool::drain() { releaseBatch(objects_, spare_); }

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

}  // namespace eng
