/*
 * Runs an inner action through a curve. The wrapper keeps the time, so the inner action is
 * started, updated and stopped but not stepped.
 */
#include "engine/actions/ActionEase.h"

#include "engine/Log.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: null action");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() = default;

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The target is null before a start and after a stop, so a repeated stop does not reach the
    // inner action.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

}  // namespace eng
