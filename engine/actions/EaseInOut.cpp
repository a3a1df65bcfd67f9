#include "engine/actions/EaseInOut.h"

#include <cmath>

#include "engine/Log.h"

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return createAutoreleased<EaseInOut>(action, rate); }

bool EaseInOut::init(ActionInterval* action, float rate) {
    if (!(rate > 0.0f)) {
        log("EaseInOut: rate %g refused, it must be above 0", static_cast<double>(rate));
        return false;
    }
    rate_ = rate;
    return initWithAction(action);
}

float EaseInOut::ease(float t) const {
    const float u = t * 2.0f;
    // A power of 1 is the number itself, exactly, so rate 1 skips the pow.
    if (rate_ == 1.0f) return u < 1.0f ? 0.5f * u : 1.0f - 0.5f * (2.0f - u);
    return u < 1.0f ? 0.5f * std::pow(u, rate_) : 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

}  // namespace eng
