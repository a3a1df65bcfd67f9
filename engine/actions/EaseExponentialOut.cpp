/*
 * Computes 1 - 2^(-10t): t = 0.1 gives 0.5, and t = 1 would give about 0.999, so
 * ActionEase::update passes 1 itself.
 */
#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace eng {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) { return createAutoreleased<EaseExponentialOut>(action); }

float EaseExponentialOut::ease(float t) const {
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

}  // namespace eng
