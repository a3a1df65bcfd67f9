/*
 * Adds a share of the displacement and a hop height to a start point that is corrected on every
 * update, so other movement of the node is kept.
 */
#include "engine/actions/JumpBy.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/JumpHeight.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    if (jumps < 1) {
        log("JumpBy: jump count %d below 1 refused", jumps);
        return false;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last update shifts the start: with previous_ at x = 10 and
    // the node now at x = 13, start_ gains 3.
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + Vec2(delta_.x * t, delta_.y * t + jumpHeight(t, height_, jumps_));
    target_->setPosition(next);
    previous_ = next;
}

}  // namespace eng
