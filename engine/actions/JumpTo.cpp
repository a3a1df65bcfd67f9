/*
 * Blends from the position read at start to a fixed end point and lifts the result by the hop
 * height. Moves made meanwhile by other code are overwritten by the next update.
 */
#include "engine/actions/JumpTo.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/JumpHeight.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    if (jumps < 1) {
        log("JumpTo: jump count %d below 1 refused", jumps);
        return false;
    }
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    const Vec2 d = end_ - start_;
    // With 2 jumps of height 40, t = 0.25 is halfway through the first hop, so the lift is the
    // full 40.
    target_->setPosition(start_ + Vec2(d.x * t, d.y * t + jumpHeight(t, height_, jumps_)));
}

}  // namespace eng
