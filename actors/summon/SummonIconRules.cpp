/*
 * Computes an icon's movement and cooldown values from the arguments alone, keeping no state
 * between calls.
 */
#include "actors/summon/SummonIconRules.h"

#include <cstdlib>

namespace summon_rules {

float glideStep(float position, float destination, int32_t far, int32_t near) {
    if (position == destination) return position;
    const auto k = static_cast<int32_t>(destination - position);
    const int32_t size = std::abs(k);
    // Gliding across from 0 to 20 visits 4, 9, 12, 14, 16, 17, then snaps to 20.
    if (size > far) return position + static_cast<float>(k / 5);
    if (size >= near) return position + static_cast<float>(k / 3);
    return destination;
}

int32_t tickCoolCount(int32_t count, float factor) {
    return static_cast<int32_t>(static_cast<double>(count) - 4.0 / static_cast<double>(factor));
}

float coverShare(int32_t count, int32_t coolSeconds) {
    if (coolSeconds <= 0) return 0.0f;
    // With 250 hundredths left of 5 seconds, the share is 0.5.
    return static_cast<float>(count) / static_cast<float>(coolSeconds) / 100.0f;
}

}  // namespace summon_rules
