// The versus message's blocks read from and made into the field's actors.
#include "actors/versus/VsMsgBlocks.h"

#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/item/ItemSprite.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"

namespace vs_msg {

UnitBlock unitBlockOf(const UnitSprite& unit) {
    UnitBlock b;
    b.theID = unit.theID;
    b.unitKind = unit.unitKind;
    // The column goes out in this device's view; decode on the other side mirrors it.
    if (unit.curTile) {
        b.pX = unit.curTile->pX;
        b.pY = unit.curTile->pY;
    }
    b.maxHP = unit.maxHP;
    b.maxMP = unit.maxMP;
    b.curHP = unit.curHP;
    b.curMP = unit.curMP;
    b.att = unit.att;
    b.def = unit.def;
    b.luck = unit.luck;
    for (const ItemData_MEM* item : unit.carriedItemArr_MEM) {
        // Filled by position, so the order must stay that of CarriedItem's fields; two swapped
        // numbers would still compile.
        b.carried.push_back({item->itemKind, item->uniqueID, item->amount, item->bonusLv, item->spareValue});
    }
    return b;
}

ItemBlock itemBlockOf(const ItemSprite& item, eng::Vec2 mirrored) {
    // Also filled by position, in ItemBlock's order. The casts cut toward zero: 12.9 becomes 12
    // and -12.9 becomes -12.
    return {toInt(item.ownType), toInt(item.initType), item.itemID,   toInt(item.itemKind),
            item.amount,         item.value,           item.bonus,    static_cast<int32_t>(mirrored.x),
            static_cast<int32_t>(mirrored.y)};
}

// The card takes no tile and no carried items from the block; a caller that needs them has to read
// them from the block itself.
CardData_MEM* cardOf(const UnitBlock& unit) {
    CardData_MEM* card = CardData_MEM::create();
    if (!card) return nullptr;
    card->theID = unit.theID;
    card->unitKind = unit.unitKind;
    card->maxHP = unit.maxHP;
    card->maxMP = unit.maxMP;
    card->curHP = unit.curHP;
    card->curMP = unit.curMP;
    card->att = unit.att;
    card->def = unit.def;
    card->luck = unit.luck;
    return card;
}

}  // namespace vs_msg
