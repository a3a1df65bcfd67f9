#pragma once

#include <cstddef>
#include <cstdint>

#include "app/AppTypes.h"
#include "content/enums/ItemType.h"
#include "engine/Color3B.h"
#include "engine/Vec2.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"
#include "units/rules/CardNumbers.h"

// The equipment screen's rules, without nodes: the slot places, the item list's pages, what an
// item record gives and the stat preview.
namespace equip_rules {

inline constexpr int kItemsPerPage = 5;
inline constexpr ItemType kFirstSlotType = ItemType::Sword;
inline constexpr ItemType kLastSlotType = ItemType::Accessory;

// The slot of an equipment type beside the panel: sword, helm, armor and shoes down the left
// column, shield, glove, ring and accessory down the right, each point kept at least 72 s from the
// lower left corner. Any other type stands at the panel (logged).
eng::Vec2 slotPosition(eng::Vec2 panel, ItemType type, float s);

// Pages of a list of `count` items: count / 5 + 1, so a multiple of five ends in an empty page.
int32_t maxPage(std::size_t count);
// The page turned back or on, wrapping between 1 and maxPage.
int32_t turnedPage(int32_t page, int32_t maxPage, bool previous);

// What a record is by the item table: its slot type, the stat it raises and by how much (base
// amount plus bonus level). A kind outside the table is a consumable that raises nothing.
struct ItemFacts {
    ItemType type = ItemType::None;
    ItemEffType effType = EffGold;
    int32_t amount = 0;
};
ItemFacts factsOf(const ItemData_MEM& record);

// The five totals (HP, MP, ATT, DEF, LUCK) the card would show with `chosen` put on in place of
// the first item of the same type it wears.
card_numbers::StatTotals expectedStats(const CardData_MEM& card, const ItemData_MEM& chosen);

// Colour of an expected value: grey when equal, green when higher, red when lower.
eng::Color3B expectedColour(int32_t before, int32_t after);
// Colour of a current value: grey when the expected one is equal, else yellow.
eng::Color3B currentColour(int32_t before, int32_t after);

}  // namespace equip_rules
