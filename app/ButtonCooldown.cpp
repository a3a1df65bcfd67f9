/*
 * Counts the remaining time down and derives the covers' look from its share of the total; start
 * has to come first, and tick reports the end just once.
 */
#include "app/ButtonCooldown.h"

bool ButtonCooldown::start(float remaining, float total) {
    remaining_ = remaining;
    total_ = total;
    // No length means nothing to wait for (and nothing to divide by).
    running_ = total > 0 && remaining > 0;
    return running_;
}

bool ButtonCooldown::tick(float elapsed) {
    if (!running_) return false;
    remaining_ -= elapsed;
    if (remaining_ > 0) return false;
    running_ = false;
    return true;
}

float ButtonCooldown::growingCoverScale(float base) const {
    // With base 2, total 4 and 3 left, the scale is -0.5.
    if (!running_) return base;
    return base * (remaining_ - total_) / total_;
}

int ButtonCooldown::fadingCoverOpacity() const {
    if (!running_) return 125;
    // Half the time left gives 62.5 + 125, cut to 187.
    return (static_cast<int>((remaining_ / total_ * 250) / 2 + 125)) & 0xFF;
}
