/*
 * Turns factors into end scales at start and leaves the blending to ScaleTo::update.
 */
#include "engine/actions/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    // These end values are replaced in startWithTarget.
    return ScaleTo::init(duration, 1, 1);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call must come first, as it reads startX_ and startY_; scale 2 with factor 1.5 ends
    // at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace eng
