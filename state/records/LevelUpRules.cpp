#include "state/records/LevelUpRules.h"

#include <algorithm>
#include <limits>

#include "app/AppUtils.h"

namespace level_rules {

int32_t stepGain(int32_t value, bool isPool) {
    return isPool ? 10 * AppUtils::getAmtPmPlus(value / 10) : AppUtils::getAmtPmPlus(value);
}

bool levelStat(int32_t steps, int32_t cap, bool isPool, int32_t& value, int32_t& level) {
    for (int32_t made = 0; made < steps; ++made) {
        if (made >= cap) return false;
        ++level;
        // Summed in 64 bits and held in range, so a stored extreme value cannot wrap.
        const int64_t grown = int64_t{value} + stepGain(value, isPool);
        value = static_cast<int32_t>(std::min<int64_t>(grown, std::numeric_limits<int32_t>::max()));
    }
    return true;
}

}  // namespace level_rules
