/*
 * Computes a bounce curve from pieces of one parabola, shifted in time and height.
 */
#include "engine/actions/EaseBounceOut.h"

#include <cmath>

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createAutoreleased<EaseBounceOut>(action); }

float EaseBounceOut::ease(float t) const {
    // Four parabolic arcs, each lower, landing on 1.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        // Centres the arc on its low point, 0.75; at either end the offset of 0.5 / 2.75 adds
        // 0.25, which meets 1.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace eng
