/*
 * Turns a card record into the numbers and words its widget shows. The saturated totals of
 * statTotalsOf feed both the value labels and the level-up prices, so a price follows the total on
 * display. One stat order, HP, MP, ATT, DEF, LUCK, links the totals, the prices and the result of
 * levelUpIndex.
 */
#include "units/rules/CardNumbers.h"


#include "actors/item/ItemRules.h"
#include "app/AppUtils.h"

namespace card_numbers {

using item_rules::addSaturated;

StatTotals statTotalsOf(const CardData_MEM& u) {
    return {addSaturated(u.maxHP, u.hp_EQ), addSaturated(u.maxMP, u.mp_EQ), addSaturated(u.att, u.att_EQ), addSaturated(u.def, u.def_EQ),
            addSaturated(u.luck, u.luck_EQ)};
}

Params paramsOf(const CardData_MEM& u) {
    const StatTotals totals = statTotalsOf(u);
    return {u.curHP,    totals[0],   u.curMP,     totals[1], totals[2],  totals[3], totals[4],
            u.lvHP,     u.maxLvHP,   u.lvMP,      u.maxLvMP, u.lvAtt,    u.maxLvAtt, u.lvDef,
            u.maxLvDef, u.lvLuck,    u.maxLvLuck};
}

LevelUpPrices levelUpPricesOf(const CardData_MEM& unit, UnitTier tier) {
    const StatTotals totals = statTotalsOf(unit);
    LevelUpPrices prices{};
    // k picks both the total and the effect kind, so the five kinds from EffMaxHp on must stay
    // consecutive and in stat order.
    for (int k = 0; k < 5; ++k) {
        prices[static_cast<std::size_t>(k)] =
            AppUtils::getReqGoldLvUp(static_cast<ItemEffType>(EffMaxHp + k), totals[static_cast<std::size_t>(k)], tier);
    }
    return prices;
}

int levelUpIndex(int32_t itemEffType) {
    return itemEffType >= EffMaxHp && itemEffType <= EffLuck ? itemEffType - EffMaxHp : -1;
}

bool isAtLevelCap(const CardData_MEM& u, int32_t itemEffType) {
    switch (levelUpIndex(itemEffType)) {
        case 0: return u.lvHP >= u.maxLvHP;
        case 1: return u.lvMP >= u.maxLvMP;
        case 2: return u.lvAtt >= u.maxLvAtt;
        case 3: return u.lvDef >= u.maxLvDef;
        case 4: return u.lvLuck >= u.maxLvLuck;
        // levelUpIndex gives -1 for a kind that is no level-up, which lands here and reads as
        // capped.
        default: return true;
    }
}

TierWord tierWordOf(int32_t tier) {
    static constexpr TierWord kWords[] = {{"Normal", 1}, {"Special", 3}, {"Rare", 5},
                                          {"Unique", 2}, {"Legend", 6},  {"Cosmic", 7}};
    // Negative tiers are refused before the array is indexed.
    if (tier < 0 || tier >= static_cast<int32_t>(std::size(kWords))) return {" ", 0};
    return kWords[tier];
}

}  // namespace card_numbers
