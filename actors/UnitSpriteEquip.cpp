// Putting equipment on a unit and taking it off.
#include "actors/UnitSprite.h"
#include "actors/item/ItemSprite.h"
#include "engine/Log.h"

namespace {

// The entry of the list that stands for the record: the record itself, or the copy a unit made
// of it when it was built from its card (same kind and id).
long entryOf(const eng::RefVector<ItemData_MEM>& list, const ItemData_MEM* record) {
    const long same = list.indexOf(record);
    if (same >= 0) return same;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ItemData_MEM* item = list.at(i);
        if (item->itemKind == record->itemKind && item->uniqueID == record->uniqueID) return static_cast<long>(i);
    }
    return -1;
}

}  // namespace

void UnitSprite::doEquip(bool equip, ItemData_MEM* record) {
    if (!record) {
        eng::log("UnitSprite::doEquip - 아이템 레코드가 NULL");
        return;
    }
    const long onUnit = entryOf(unitEqArr_MEM, record);
    if (equip == (onUnit >= 0)) return;  // already on, or never put on: nothing changes

    if (equip) {
        const bool cardHasIt = curCdMEM && entryOf(curCdMEM->unitEqArr_MEM, record) >= 0;
        const bool full = unitEqArr_MEM.size() >= CardData_MEM::kEquipCapacity ||
                          (curCdMEM && !cardHasIt && curCdMEM->unitEqArr_MEM.size() >= CardData_MEM::kEquipCapacity);
        if (full) {
            eng::log("UnitSprite::doEquip - 장비 슬롯이 가득 참 : %d", CardData_MEM::kEquipCapacity);
            return;
        }
        unitEqArr_MEM.pushBack(record);
        if (curCdMEM && !cardHasIt) curCdMEM->unitEqArr_MEM.pushBack(record);
    } else {
        unitEqArr_MEM.erase(static_cast<std::size_t>(onUnit));
        if (curCdMEM) {
            const long onCard = entryOf(curCdMEM->unitEqArr_MEM, record);
            if (onCard >= 0) curCdMEM->unitEqArr_MEM.erase(static_cast<std::size_t>(onCard));
        }
    }
    // A node of the record only to apply its bonus; it is never shown.
    if (ItemSprite* piece = ItemSprite::create(true, nullptr, OwnType::Mine, InitType::Clipped, record)) {
        piece->runEquipEff(equip, this);
    }
}
