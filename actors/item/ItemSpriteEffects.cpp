// What taking an item does: the pick-up condition, the use effect and the equipment bonus.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/item/ItemRules.h"
#include "actors/item/ItemSprite.h"
#include "content/items/ItemTable.h"
#include "engine/Log.h"
#include "state/records/PlayerState.h"
#include "state/records/StateLimits.h"

namespace {

// The test is "at least", so a list already over capacity counts as full too.
bool isInventoryFull(const PlayerState& state) {
    return state.myItemArray_MEM.size() >= static_cast<std::size_t>(state_limits::kItemCapacity);
}

}  // namespace

// Changes nothing and only answers. Without a layer there is no player state to check, so the item
// may be taken. Gold at the cap is refused so that it isn't used up for no gain.
bool ItemSprite::isICanGetCondition() const {
    if (ownType == OwnType::Enemy) return false;
    if (!battleLayer) return true;
    const PlayerState& state = battleLayer->getBattlePlayerState();
    if (isKeptItemKind(toInt(itemKind)) && isInventoryFull(state)) return false;
    if (itemKind == ItemKind::Gold && state.rs_Gold >= item_rules::kGoldCap) return false;
    return true;
}

bool ItemSprite::useEffect() {
    if (!battleLayer) {
        eng::log("ItemSprite::useEffect - battleLayer 가 NULL. kind : %d", toInt(itemKind));
        return false;
    }
    // Only an Enemy item counts as the other side's; one owned by Nobody is treated as the
    // player's.
    const bool mine = ownType != OwnType::Enemy;
    // An unknown kind shows as gold but does nothing.
    if (isKnownKind && isKeptItemKind(toInt(itemKind))) return !mine || grantToPlayerItems();
    if (isKnownKind && itEffType == EffGold) {
        PlayerState& state = battleLayer->getBattlePlayerState();
        // The sum stops at the cap: 999999990 plus 20 gives 999999999. Enemy gold leaves the field
        // without being credited.
        if (mine) state.rs_Gold = item_rules::goldAfterPickup(state.rs_Gold, value);
        return true;
    }
    if (isKnownKind && itEffType == EffBP) {
        // BP goes to either side, so the side is passed along with base amount plus bonus.
        battleLayer->runBPItem(mine, item_rules::amountWithBonus(baseAmount, bonus));
        return true;
    }
    eng::log("ItemSprite::useEffect 에서 예외 발생. kind : %d", toInt(itemKind));
    return true;
}

// A kept kind taken by the player becomes a record of the player's items, once; a full
// inventory refuses it and the item stays where it is.
bool ItemSprite::grantToPlayerItems() {
    PlayerState& state = battleLayer->getBattlePlayerState();
    // useEffect doesn't ask isICanGetCondition, so the room is checked here before anything is
    // created.
    if (isInventoryFull(state)) {
        eng::log("ItemSprite::useEffect - 아이템 보관함이 가득 참 : %d", state_limits::kItemCapacity);
        return false;
    }
    // A fresh record takes the node's current values, including a bonus drawn at random, and the
    // node's id becomes the record's unique id.
    ItemData_MEM* record = ItemData_MEM::create();
    record->itemKind = toInt(itemKind);
    record->uniqueID = itemID;
    record->amount = amount;
    record->bonusLv = bonus;
    record->spareValue = spareValue;
    state.myItemArray_MEM.pushBack(record);
    return true;
}

// Nothing here remembers whether the piece is on, so each equip must be matched by one removal
// with the same base amount and bonus, or the unit's sums drift.
void ItemSprite::runEquipEff(bool equip, UnitSprite* unit) {
    eng::log("ItemSprite::runEquipEff 호출");
    if (!unit) {
        eng::log("ItemSprite::runEquipEff 호출 - _unit 이 NULL");
        return;
    }
    // One member pointer serves both the unit and its card, which works because UnitSprite
    // inherits these fields from CardData_MEM.
    int32_t CardData_MEM::*bonusField = nullptr;
    switch (itEffType) {
        case EffMaxHp: bonusField = &CardData_MEM::hp_EQ; break;
        case EffMaxMp: bonusField = &CardData_MEM::mp_EQ; break;
        case EffAttack: bonusField = &CardData_MEM::att_EQ; break;
        case EffDefense: bonusField = &CardData_MEM::def_EQ; break;
        case EffLuck: bonusField = &CardData_MEM::luck_EQ; break;
        // Effects that aren't stats, such as gold or BP, leave before any number has changed.
        default:
            eng::log("ItemSprite::doEquip 에서 itEffType 의 범위 에러 발생 : %d", static_cast<int>(itEffType));
            return;
    }
    // A base of 10 with bonus 3 gives +13 going on and -13 coming off. The card gets the same
    // change as the unit, if there is one.
    const int32_t a = item_rules::equipAmount(baseAmount, bonus, equip);
    unit->*bonusField = item_rules::addSaturated(unit->*bonusField, a);
    if (unit->curCdMEM) unit->curCdMEM->*bonusField = item_rules::addSaturated(unit->curCdMEM->*bonusField, a);
}
