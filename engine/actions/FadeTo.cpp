/*
 * Reads the node's opacity when the action starts and blends from it to the stored end value on
 * each update.
 */
#include "engine/actions/FadeTo.h"

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Going from 200 to 100, t = 0.25 gives 175; at the end the stored byte is used without
    // rounding.
    target_->setOpacity(t >= 1.0f ? end_ : roundedChannel(value));
}

}  // namespace eng
