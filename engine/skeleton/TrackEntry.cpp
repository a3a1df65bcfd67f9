/*
 * Maps the seconds an entry has played to a place in its animation.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

float TrackEntry::getAnimationTime() const {
    const float duration = animation_->duration;
    const float t = std::max(time_, 0.0f);
    // A zero length would make fmod return NaN.
    if (duration <= 0.0f) return 0.0f;
    return loop_ ? std::fmod(t, duration) : std::min(t, duration);
}

}  // namespace eng
