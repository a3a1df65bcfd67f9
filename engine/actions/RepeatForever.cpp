/*
 * Drives the inner action's own clock through step and restarts it each time it is done.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/Log.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return false;
    }
    inner_ = action;
    return true;
}

// Defined here because the header only forward-declares ActionInterval.
RepeatForever::~RepeatForever() = default;

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // A set target_ means the inner action was started, so this test comes before the base stop.
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Carry the time past the end into the next run.
    const double overshoot = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (overshoot > 1e-6) inner_->step(static_cast<float>(overshoot));
}

void RepeatForever::update(float t) { inner_->update(t); }

}  // namespace eng
