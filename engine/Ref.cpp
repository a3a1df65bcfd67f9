/*
 * Deletes an object at its last release, or leaves one release to the pool.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::releaseLast() {
    if (refCount_ == 0) {
        log("Ref::release on an object with no reference left");
        return;
    }
    // At zero, a stray release during destruction is logged instead of deleting again.
    refCount_ = 0;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace eng
