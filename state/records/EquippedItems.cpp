// Equipped items going back to the owned items when a card gives them up.
#include "state/records/EquippedItems.h"

void returnEquippedItems(CardData_MEM& card, eng::RefVector<ItemData_MEM>& ownedItems) {
    for (ItemData_MEM* item : card.unitEqArr_MEM) ownedItems.pushBack(item);
    card.unitEqArr_MEM.clear();
    card.hp_EQ = card.mp_EQ = card.att_EQ = card.def_EQ = card.luck_EQ = 0;
}
