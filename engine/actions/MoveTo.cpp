/*
 * Reads the start position when the action begins, then blends to the end point, which is set
 * directly at t = 1 so no rounding error remains.
 */
#include "engine/actions/MoveTo.h"

#include "engine/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace eng
