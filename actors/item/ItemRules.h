#pragma once

#include <cstdint>

#include "engine/Vec2.h"
#include "state/records/StateLimits.h"

// The pure rules of item nodes: the random bonus, gold and bonus sums, the touch boxes.
namespace item_rules {

inline constexpr int32_t kGoldCap = state_limits::kTotalCap;

// Bonus level of an equipment piece for a draw n = int(100 r): 0 up to 49, 1 up to 59, 2 up to 69,
// 3 up to 79, else 4.
int32_t randomBonusOfDraw(int32_t n);
// Gold after a pick-up of `value`, summed in 64 bits and kept within 0..999999999.
int32_t goldAfterPickup(int32_t gold, int32_t value);
// What an item gives: base amount + bonus level, saturated to 32 bits.
int32_t amountWithBonus(int32_t baseAmount, int32_t bonus);
// The bonus a piece gives when it goes on, negated when it comes off, saturated to 32 bits.
int32_t equipAmount(int32_t baseAmount, int32_t bonus, bool equip);
// A stat bonus after adding an amount, saturated to 32 bits.
int32_t addSaturated(int32_t bonus, int32_t amount);
// Inside the square of side int(120 x s) around the item, edges included.
bool isInsideSquare(eng::Vec2 item, eng::Vec2 point, float screenScale);
// Within 420 x s of the item.
bool isInsideArea(eng::Vec2 item, eng::Vec2 point, float screenScale);

}  // namespace item_rules
