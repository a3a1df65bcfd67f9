/*
 * Eases by raising progress to the inverse of the rate, the mirror of EaseIn's power.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/Log.h"

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createAutoreleased<EaseOut>(action, rate); }

bool EaseOut::init(ActionInterval* action, float rate) {
    // Refuses NaN as well as 0, which would break the division in ease.
    if (!(rate > 0.0f)) {
        log("EaseOut: rate %g refused, it must be above 0", static_cast<double>(rate));
        return false;
    }
    rate_ = rate;
    return initWithAction(action);
}

// Rate 2 takes t = 0.25 to 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

}  // namespace eng
