/*
 * Eases by raising progress to a power, with the rate checked before the action is wrapped.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/Log.h"

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createAutoreleased<EaseIn>(action, rate); }

bool EaseIn::init(ActionInterval* action, float rate) {
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0.0f)) {
        log("EaseIn: rate %g refused, it must be above 0", static_cast<double>(rate));
        return false;
    }
    rate_ = rate;
    return initWithAction(action);
}

// Rate 2 takes t = 0.5 to 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

}  // namespace eng
