/*
 * Works out where equipment slots stand, how the item list pages, and how a card's stats would
 * change with another item on. For the preview, factsOf turns item records into a type, an effect
 * and an amount; expectedStats then applies them to a copy of the card's totals, leaving the card
 * as it is. The colour functions compare a total before and after.
 */
#include "units/rules/EquipRules.h"

#include <algorithm>

#include "actors/item/ItemRules.h"
#include "content/items/ItemTable.h"
#include "engine/Log.h"
#include "state/records/Totals.h"

namespace equip_rules {

eng::Vec2 slotPosition(eng::Vec2 panel, ItemType type, float s) {
    // The offsets are cut to whole points after scaling.
    const float a = static_cast<float>(static_cast<int>(s * 320));
    const float b = static_cast<float>(static_cast<int>(s * 170));
    constexpr float kRowSteps[] = {1.5f, 0.5f, -0.5f, -1.5f};
    eng::Vec2 p = panel;
    const int index = static_cast<int>(type) - static_cast<int>(kFirstSlotType);
    if (index >= 0 && index < 8) {
        // Indices 0..3 go left and 4..7 right, with the row from index % 4: at s = 1, index 5
        // stands 320 right of the panel and 85 above it.
        p.x += index < 4 ? -a : a;
        p.y += kRowSteps[index % 4] * b;
    } else {
        eng::log("EquipLayer::getPosSlot 에서 범위 에러 발생 : %d", static_cast<int>(type));
    }
    const float low = 72 * s;
    return {std::max(p.x, low), std::max(p.y, low)};
}

int32_t maxPage(std::size_t count) { return static_cast<int32_t>(count / kItemsPerPage) + 1; }

int32_t turnedPage(int32_t page, int32_t last, bool previous) {
    const int32_t next = previous ? page - 1 : page + 1;
    if (next > last) return 1;
    if (next < 1) return last;
    return next;
}

ItemFacts factsOf(const ItemData_MEM& record) {
    const ItemRow* row = findItemRow(record.itemKind);
    // The default facts have type None and an effect that is no level-up kind, so addToStat passes
    // over them.
    if (!row) return {};
    return {row->itemType, row->effType, item_rules::amountWithBonus(row->baseAmount, record.bonusLv)};
}

namespace {

// Adds the amount to the total of the stat it raises; other kinds raise nothing.
void addToStat(card_numbers::StatTotals& totals, const ItemFacts& item, int32_t sign) {
    const int k = card_numbers::levelUpIndex(item.effType);
    if (k < 0) return;
    const auto i = static_cast<std::size_t>(k);
    // The product is taken in 64 bits, so negating even the lowest int32 amount cannot overflow.
    totals[i] = state_limits::addCapped(totals[i], int64_t{sign} * item.amount, state_limits::kInt32Max);
}

}  // namespace

card_numbers::StatTotals expectedStats(const CardData_MEM& card, const ItemData_MEM& chosen) {
    card_numbers::StatTotals totals = card_numbers::statTotalsOf(card);
    const ItemFacts put = factsOf(chosen);
    // The totals already hold the bonuses of worn items, so the replaced one is taken off first:
    // 120 HP with a +20 item changed for a +35 one gives 135.
    for (const ItemData_MEM* worn : card.unitEqArr_MEM) {
        const ItemFacts replaced = factsOf(*worn);
        if (replaced.type != put.type) continue;
        addToStat(totals, replaced, -1);
        break;
    }
    addToStat(totals, put, 1);
    return totals;
}

eng::Color3B expectedColour(int32_t before, int32_t after) {
    if (after > before) return {0, 255, 0};
    if (after < before) return {255, 0, 0};
    return {200, 200, 200};
}

eng::Color3B currentColour(int32_t before, int32_t after) {
    return after == before ? eng::Color3B(200, 200, 200) : eng::Color3B(255, 255, 0);
}

}  // namespace equip_rules
