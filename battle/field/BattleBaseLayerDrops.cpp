// BattleBaseLayer's dropped items: dropping, collecting and what BP items give.
#include "battle/field/BattleBaseLayer.h"
#include "battle/field/FieldRules.h"
#include "engine/Log.h"

void BattleBaseLayer::getDropItem(ItemSprite* item) {
    eng::log("BattleBaseLayer::getDropItem - %d", item ? item->itemID : 0);
}

void BattleBaseLayer::runBPItem(bool mine, int32_t amount) {
    switch (toBtType(curBtType)) {
        case BtType::Lane:
            // The rival's BP is held to the same maximum as the player's.
            if (mine) {
                rs_BP = field_rules::addBP(rs_BP, amount, rs_MaxBP);
            } else {
                rs_RivalBP = field_rules::addBP(rs_RivalBP, amount, rs_MaxBP);
            }
            break;
        case BtType::Duel:
            if (UnitSprite* unit = getMostHittedUnit(mine)) unit->curHP = field_rules::healedHP(unit->curHP, amount);
            break;
        default: break;
    }
}

bool BattleBaseLayer::isItemIdInUse(int32_t itemID) const {
    for (const ItemSprite* item : dropItemArray) {
        if (item->itemID == itemID) return true;
    }
    for (const ItemData_MEM* record : myItemArray_MEM) {
        if (record->uniqueID == itemID) return true;
    }
    return false;
}
