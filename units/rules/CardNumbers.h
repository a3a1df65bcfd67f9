#pragma once

#include <array>
#include <cstdint>

#include "app/AppTypes.h"
#include "state/records/CardData_MEM.h"

// What the card widget shows of a unit, without nodes.
namespace card_numbers {

// The 17 numbers of the widget's value labels, in their order: current HP, max HP + HP bonus,
// current MP, max MP + MP bonus, ATT + ATT bonus, DEF + DEF bonus, LUCK + LUCK bonus, then
// level and level cap of HP, MP, ATT, DEF and LUCK. Sums are held within int32, as values
// read from a stored save can be anything.
constexpr int kParamCount = 17;
using Params = std::array<int32_t, kParamCount>;
Params paramsOf(const CardData_MEM& unit);

// The shown totals of the five stats with a level (stat plus its equipment bonus), in the
// order HP, MP, ATT, DEF, LUCK.
using StatTotals = std::array<int32_t, 5>;
StatTotals statTotalsOf(const CardData_MEM& unit);

// Gold of one level-up of HP, MP, ATT, DEF and LUCK, priced by each shown total.
using LevelUpPrices = std::array<int32_t, 5>;
LevelUpPrices levelUpPricesOf(const CardData_MEM& unit, UnitTier tier);
// The index of a level-up kind's price (ItemEffType 3..7), or -1 for any other kind.
int levelUpIndex(int32_t itemEffType);
// The stat of the level-up kind (ItemEffType 3..7) has reached its level cap, so a level-up
// would give nothing; any other kind counts as capped.
bool isAtLevelCap(const CardData_MEM& unit, int32_t itemEffType);

// The tier word and its palette colour; any tier outside 0..5 is " " in colour 0.
struct TierWord {
    const char* text;
    CoType colour;
};
TierWord tierWordOf(int32_t tier);

// Stars 0..5: a star is full when its index is at most the tier.
constexpr bool isStarFull(int star, int32_t tier) { return star <= tier; }

}  // namespace card_numbers
