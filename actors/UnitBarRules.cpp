/*
 * Computes the HP bar's sliding value and its stepped fill width.
 */
#include "actors/UnitBarRules.h"

#include <algorithm>
#include <cstdlib>

namespace bar_rules {

int32_t slideToward(int32_t shown, int32_t hp) {
    const int64_t d = std::llabs(int64_t{shown} - hp);
    // The step shrinks as the gap closes: from 100 toward 60 the bar shows 90, 80, 75.
    const int64_t step = d < 3 ? 1 : d < 10 ? 2 : d < 25 ? 5 : d < 50 ? 10 : 40;
    const int64_t next = shown < hp ? std::min<int64_t>(int64_t{shown} + step, hp) : std::max<int64_t>(int64_t{shown} - step, hp);
    return static_cast<int32_t>(next);
}

float fillScaleX(int32_t shown, int32_t maxHP, float s) {
    if (maxHP <= 0) return 0.0f;
    const double ratio = static_cast<double>(shown) / static_cast<double>(maxHP) * kCells;
    const int32_t cells = static_cast<int32_t>(std::clamp(ratio, 0.0, static_cast<double>(kCells)));
    // Integer division drops an odd cell: 58 of 100 HP gives 23 cells, then 11 x 4 = 44 times s.
    return static_cast<float>(cells / 2) * 4.0f * s;
}

}  // namespace bar_rules
