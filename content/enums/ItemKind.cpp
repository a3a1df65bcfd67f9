/*
 * Converts a number to an item kind by testing two separate ranges, because the enumerators leave
 * a gap.
 */
#include "content/enums/ItemKind.h"

ItemKind toItemKind(int32_t raw) {
    // One range from -1 to 10003 would let 6 to 10000 through as kinds without a name. None passes
    // here, so an empty record is not logged.
    const bool consumable = raw >= toInt(ItemKind::None) && raw <= toInt(ItemKind::Heart);
    const bool equipment = raw >= toInt(ItemKind::WoodSword) && raw <= toInt(ItemKind::WoodShield);
    if (consumable || equipment) return static_cast<ItemKind>(raw);
    logOutOfRange("ItemKind", raw);
    return ItemKind::None;
}
