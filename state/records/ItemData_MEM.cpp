/*
 * Creates item records that init marks as unset with -1 and copies the values of one record into
 * another.
 */
#include "state/records/ItemData_MEM.h"

ItemData_MEM* ItemData_MEM::create() { return eng::createAutoreleased<ItemData_MEM>(); }

bool ItemData_MEM::init() {
    itemKind = uniqueID = amount = bonusLv = spareValue = -1;
    return true;
}

void ItemData_MEM::copyData(const ItemData_MEM* src) {
    // A null source leaves this item as it was.
    if (!src) return;
    itemKind = src->itemKind;
    uniqueID = src->uniqueID;
    amount = src->amount;
    bonusLv = src->bonusLv;
    spareValue = src->spareValue;
}
