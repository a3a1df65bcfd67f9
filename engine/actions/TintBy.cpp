/*
 * Shifts a node's colour by signed amounts per channel: the end colour is fixed once at the start,
 * and each update blends from the colour found then.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"

namespace eng {

namespace {
// The sum is made in int, so 250 + 20 is 270 and stops at 255 instead of wrapping to 14.
uint8_t addClamped(uint8_t value, int16_t delta) { return static_cast<uint8_t>(std::clamp(value + delta, 0, 255)); }
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    dr_ = deltaRed;
    dg_ = deltaGreen;
    db_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
    end_ = Color3B(addClamped(start_.r, dr_), addClamped(start_.g, dg_), addClamped(start_.b, db_));
}

void TintBy::update(float t) {
    if (target_) target_->setColor(t >= 1.0f ? end_ : lerpColor(start_, end_, t));
}

}  // namespace eng
