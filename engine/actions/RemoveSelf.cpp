/*
 * Takes the target out of its parent on update, handing on the clean-up choice stored by init.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace eng
