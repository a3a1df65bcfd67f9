#include "units/rules/CardNumbers.h"


#include "actors/item/ItemRules.h"
#include "app/AppUtils.h"

namespace card_numbers {

namespace {

using item_rules::addSaturated;

// The shown totals of the five stats with a level, in the order HP, MP, ATT, DEF, LUCK.
std::array<int32_t, 5> shownTotals(const CardData_MEM& u) {
    return {addSaturated(u.maxHP, u.hp_EQ), addSaturated(u.maxMP, u.mp_EQ), addSaturated(u.att, u.att_EQ), addSaturated(u.def, u.def_EQ),
            addSaturated(u.luck, u.luck_EQ)};
}

}  // namespace

Params paramsOf(const CardData_MEM& u) {
    const std::array<int32_t, 5> totals = shownTotals(u);
    return {u.curHP,    totals[0],   u.curMP,     totals[1], totals[2],  totals[3], totals[4],
            u.lvHP,     u.maxLvHP,   u.lvMP,      u.maxLvMP, u.lvAtt,    u.maxLvAtt, u.lvDef,
            u.maxLvDef, u.lvLuck,    u.maxLvLuck};
}

LevelUpPrices levelUpPricesOf(const CardData_MEM& unit, UnitTier tier) {
    const std::array<int32_t, 5> totals = shownTotals(unit);
    LevelUpPrices prices{};
    for (int k = 0; k < 5; ++k) {
        prices[static_cast<std::size_t>(k)] =
            AppUtils::getReqGoldLvUp(static_cast<ItemEffType>(EffMaxHp + k), totals[static_cast<std::size_t>(k)], tier);
    }
    return prices;
}

int levelUpIndex(int32_t itemEffType) {
    return itemEffType >= EffMaxHp && itemEffType <= EffLuck ? itemEffType - EffMaxHp : -1;
}

TierWord tierWordOf(int32_t tier) {
    static constexpr TierWord kWords[] = {{"Normal", 1}, {"Special", 3}, {"Rare", 5},
                                          {"Unique", 2}, {"Legend", 6},  {"Cosmic", 7}};
    if (tier < 0 || tier >= static_cast<int32_t>(std::size(kWords))) return {" ", 0};
    return kWords[tier];
}

}  // namespace card_numbers
