/*
 * Stores a position and sets it on the target at update, whatever progress is passed in.
 */
#include "engine/actions/Place.h"

#include "engine/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace eng
