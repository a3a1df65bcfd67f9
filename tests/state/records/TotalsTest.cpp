#include <gtest/gtest.h>

#include <limits>

#include "state/records/Totals.h"

namespace {

using state_limits::addCapped;
using state_limits::kInt32Max;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The one sum of the totals: 64-bit wide, held at the totals' cap or at the 32-bit limits.
TEST(TotalsTest, SumsAreWideAndHeldAtTheirCeiling) {
    const struct {
        int32_t total;
        int64_t amount;
        int32_t cap;
        int32_t sum;
    } cases[] = {
        {100, 50, state_limits::kTotalCap, 150},
        {999999998, 1, state_limits::kTotalCap, 999999999},
        {999999998, 2, state_limits::kTotalCap, 999999999},
        {kInt32Max, 300, state_limits::kTotalCap, 999999999},
        {999999999, 5, kInt32Max, 1000000004},  // a sale passes the totals' cap
        {kInt32Max - 2, 5, kInt32Max, kInt32Max},
        {800, -500, kInt32Max, 300},  // a charge
        {kMin + 1, -5, kInt32Max, kMin},
        {0, std::numeric_limits<int64_t>::max() / 2, kInt32Max, kInt32Max},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addCapped(c.total, c.amount, c.cap), c.sum) << c.total << " + " << c.amount;
    }
    EXPECT_EQ(addCapped(999999990, 20), state_limits::kTotalCap);  // the totals' cap by default
}

}  // namespace
