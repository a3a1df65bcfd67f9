/*
 * Blends a node's colour from what it is when the action starts to a fixed end colour.
 */
#include "engine/actions/TintTo.h"

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAutoreleased<TintTo>(duration, red, green, blue);
}

bool TintTo::init(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    end_ = Color3B(red, green, blue);
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not in init, so a clone started later blends from the colour its node has by
    // then.
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor(t >= 1.0f ? end_ : lerpColor(start_, end_, t));
}

}  // namespace eng
