/*
 * Converts a number to an item type; Accessory is the upper bound and must stay the last
 * enumerator.
 */
#include "content/enums/ItemType.h"

ItemType toItemType(int32_t raw) { return checkedEnum(raw, 0, toInt(ItemType::Accessory), ItemType::None, "ItemType"); }
