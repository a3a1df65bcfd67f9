/*
 * Each update first takes in outside movement, then sets the position from the corrected start,
 * which requires startWithTarget to have set start_ and previous_ alike.
 */
#include "engine/actions/MoveBy.h"

#include "engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    // Remembered so the next update can tell outside movement from its own.
    previous_ = next;
}

}  // namespace eng
