/*
 * Adds a share of the angle to the rotation read at start. Nothing is wrapped to 360, so 720
 * degrees makes two full turns.
 */
#include "engine/actions/RotateBy.h"

#include "engine/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace eng
