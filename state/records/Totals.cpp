/*
 * Adds an amount to a total and clamps before narrowing, so 999999990 plus 50 gives 999999999
 * under the default cap.
 */
#include "state/records/Totals.h"

#include <algorithm>

namespace state_limits {

int32_t addCapped(int32_t total, int64_t amount, int32_t cap) {
    const int64_t sum = static_cast<int64_t>(total) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), cap));
}

}  // namespace state_limits
