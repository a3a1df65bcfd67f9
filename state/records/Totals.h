#pragma once

#include <cstdint>
#include <limits>

#include "state/records/StateLimits.h"

// The one sum of the player's totals (gold, gems, counters) and of other 32-bit amounts:
// summed in 64 bits, never below the 32-bit minimum and never above a ceiling.
namespace state_limits {

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// total + amount held at `cap`: kTotalCap for the totals a rule holds there (rewards,
// counters), kInt32Max where a rule lets the total pass it (a sale, the store's grants).
int32_t addCapped(int32_t total, int64_t amount, int32_t cap = kTotalCap);

}  // namespace state_limits
