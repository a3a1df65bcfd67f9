/*
 * Sets the target's visible flag on update, whatever the progress.
 */
#include "engine/actions/Show.h"

#include "engine/Node.h"

namespace eng {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

}  // namespace eng
