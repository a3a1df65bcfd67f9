/*
 * Works out item bonuses, gold, equipment amounts and pick-up reach from the arguments alone,
 * keeping no state. Gold and bonus sums are formed in 64 bits before they are limited, so they
 * cannot wrap around.
 */
#include "actors/item/ItemRules.h"

#include <algorithm>
#include <cmath>

#include "state/records/Totals.h"

namespace item_rules {

namespace {

int32_t saturate(int64_t v) { return state_limits::addCapped(0, v, state_limits::kInt32Max); }

}  // namespace

int32_t randomBonusOfDraw(int32_t n) {
    if (n <= 49) return 0;
    if (n <= 59) return 1;
    if (n <= 69) return 2;
    if (n <= 79) return 3;
    return 4;
}

int32_t goldAfterPickup(int32_t gold, int32_t value) {
    // Clamped at both ends, so a negative value cannot take gold below 0.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(gold) + value, 0, kGoldCap));
}

int32_t amountWithBonus(int32_t baseAmount, int32_t bonus) { return saturate(static_cast<int64_t>(baseAmount) + bonus); }

int32_t equipAmount(int32_t baseAmount, int32_t bonus, bool equip) {
    const int64_t a = static_cast<int64_t>(baseAmount) + bonus;
    // Unequipping negates the same sum: 10 with bonus 3 gives 13, then -13.
    return saturate(equip ? a : -a);
}

int32_t addSaturated(int32_t bonus, int32_t amount) { return state_limits::addCapped(bonus, amount, state_limits::kInt32Max); }

bool isInsideSquare(eng::Vec2 item, eng::Vec2 point, float screenScale) {
    // Truncated before halving: scale 1 gives 60, scale 0.33 gives 19.
    const int32_t half = static_cast<int32_t>(120.0f * screenScale) / 2;
    return std::fabs(point.x - item.x) <= static_cast<float>(half) && std::fabs(point.y - item.y) <= static_cast<float>(half);
}

bool isInsideArea(eng::Vec2 item, eng::Vec2 point, float screenScale) {
    return item.distance(point) <= 420.0f * screenScale;
}

}  // namespace item_rules
