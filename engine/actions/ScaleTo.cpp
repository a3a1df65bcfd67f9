/*
 * Blends the x and y scales separately, each from the value read at start. A subclass can change
 * the end values after the base startWithTarget, since update reads them afresh each time.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Sets the ends directly, because start + (end - start) can differ from end by a float
    // rounding error.
    if (t >= 1.0f) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace eng
