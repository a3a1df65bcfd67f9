/*
 * Clears the target's visible flag on update, ignoring the progress passed in.
 */
#include "engine/actions/Hide.h"

#include "engine/Node.h"

namespace eng {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace eng
