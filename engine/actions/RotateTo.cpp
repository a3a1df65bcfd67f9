/*
 * Works out the shorter signed turn once at start, then applies a share of it on each update.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is -340, which becomes +20, so the node finishes at 370, the
    // same direction as 10.
    diff_ = std::fmod(end_ - start_, 360.0f);
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

}  // namespace eng
