/*
 * Runs update once per step, with full progress.
 */
#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    setDone(false);
}

void ActionInstant::step(float) {
    // Marked done first, so a restart from inside update is not overwritten.
    setDone(true);
    update(1.0f);
}

}  // namespace eng
