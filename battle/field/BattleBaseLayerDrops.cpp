// BattleBaseLayer's dropped items: dropping, collecting and what BP items give.
#include "battle/field/BattleBaseLayer.h"
#include "battle/field/FieldRules.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "state/effects/PickupRules.h"

// Puts items on the field, takes them off again and applies what BP items give. A dropped item is
// held in dropItemArray and is also a child of the layer, so a drop enters both and a used-up item
// leaves both. getDropItem decides on removal by the result of useEffect, which means a refused
// item can be collected again later. Ids are looked up among the dropped items and the inventory
// records together.
void BattleBaseLayer::droptemWithKind(OwnType owner, ItemKind kind, int32_t value, eng::Vec2 pos, int32_t bonus) {
    ItemSprite* item = ItemSprite::create(true, this, owner, InitType::Dropped, true, 0, kind, 1, bonus, value);
    if (!item) {
        eng::log("BattleBaseLayer::droptemWithKind - 아이템 생성 실패 : %d", toInt(kind));
        return;
    }
    const float s = getScreenScale();
    eng::Random& random = eng::Random::instance();
    // Stretches the draw from 0..1 to -1..1, so 0.25 becomes -0.5 and the item lands to one side;
    // the downward draw keeps its 0..1 range.
    const float sideways = random.random01() * 2 - 1;
    const float down = random.random01();
    item->setPosition(field_rules::dropLanding(pos, sideways, down, winSize.width, s));
    // The dummy rival has no peer to tell. The item is already at its landing point when it is
    // handed over.
    if (isVSMode && !isDummyVS && batRedLayer) {
        batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_ITEMDROP, false, 0, nullptr, item);
    }
    dropItemArray.pushBack(item);
    addChild(item, grid_rules::fieldBandZ(item->getPositionY(), s));
    playEffectSound("Sound/eff_itemdrop.mp3");
}

// With force the answer is true even for a null item, so a caller must not take true as proof that
// there is one; getDropItem checks for null itself.
bool BattleBaseLayer::isAble_GetDropItem(bool force, ItemSprite* item) const {
    if (force) return true;
    return item && item->ownType != OwnType::Enemy && item->isICanGetCondition();
}

void BattleBaseLayer::getDropItem(ItemSprite* item) {
    if (!item) return;
    // Holds a reference until the method returns, because erasing the item from the array and
    // detaching it from the layer could otherwise release it while it is still in use.
    const eng::RefPtr<ItemSprite> keep(item);
    const eng::Vec2 at = item->getPosition();
    if (item->ownType != OwnType::Enemy) {
        viewItemGetEff_Pos(toInt(item->itemKind), at);
        viewItemNameGetted(at, pickupText(item->itEffType, item->value, item->baseAmount, item->bonus, item->itemName));
    }
    // A used-up item leaves the field; a kept item that the full inventory refuses stays.
    if (item->useEffect()) {
        dropItemArray.eraseObject(item);
        item->removeFromParentAndCleanup(true);
    }
    playEffectSound("Sound/eff_pickup.mp3");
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
            // In a duel the amount heals a unit instead of raising BP; with no unit found the item
            // has no effect.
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
