/*
 * Moves the shown gold and gems one step toward the stored totals on each call, rising or falling,
 * and stops exactly on them. Both share stepToward and differ only in the function that picks the
 * step.
 */
#include "app/CurrencyRoll.h"

namespace {

int64_t smallStep(int64_t d) {
    if (d < 10) return 1;
    if (d < 20) return 2;
    if (d < 50) return 5;
    if (d <= 100) return 10;
    return 100;
}

}  // namespace

int64_t CurrencyRoll::goldStep(int64_t difference) {
    // A difference of 5000 steps by 500, while exactly 1000 steps by 100.
    return difference > 1000 ? difference / 10 : smallStep(difference);
}

int64_t CurrencyRoll::gemStep(int64_t difference) { return smallStep(difference); }

int64_t CurrencyRoll::stepToward(int64_t shown, int64_t stored, int64_t (*stepOf)(int64_t)) {
    if (shown == stored) return shown;
    const bool rising = stored > shown;
    // Unsigned distance: two 64-bit values of any sign cannot overflow it.
    const uint64_t distance = rising ? static_cast<uint64_t>(stored) - static_cast<uint64_t>(shown)
                                     : static_cast<uint64_t>(shown) - static_cast<uint64_t>(stored);
    // Distances too large for the signed type are cut to its maximum, so stepOf never receives a
    // negative number.
    const int64_t d = distance > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(distance);
    int64_t step = stepOf(d);
    // Keeps any step function passed in from overshooting the stored value.
    if (step > d) step = d;
    return rising ? shown + step : shown - step;
}

void CurrencyRoll::step(int64_t storedGold, int64_t storedGems) {
    shownGold_ = stepToward(shownGold_, storedGold, goldStep);
    shownGems_ = stepToward(shownGems_, storedGems, gemStep);
}
