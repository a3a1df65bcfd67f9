/*
 * Creates, empties and copies unit cards and fills empty ones from the roster. Emptiness is marked
 * by -1 in the stats, so a newly created card, whose values are 0, does not count as empty. Call
 * setValueEmpty before fillFromRosterIfEmpty when a fresh card is to be filled.
 */
#include "state/records/CardData_MEM.h"

#include "state/records/RosterFiller.h"

CardData_MEM* CardData_MEM::create() { return eng::createAutoreleased<CardData_MEM>(); }

bool CardData_MEM::init() {
    if (!CardDataBase::init()) return false;
    unitEqArr_MEM.reserve(kEquipCapacity);
    return true;
}

void CardData_MEM::setValueEmpty() {
    unitKind = maxHP = maxMP = curHP = curMP = att = def = luck = -1;
    maxLvHP = lvHP = maxLvMP = lvMP = maxLvAtt = lvAtt = maxLvDef = lvDef = maxLvLuck = lvLuck = -1;
    is_Formed = 0;
    idxFormed = 0;
    hp_EQ = mp_EQ = att_EQ = def_EQ = luck_EQ = 0;
}

// The kind is not tested, so a caller can empty a card, set its kind and still have it filled.
bool CardData_MEM::isValueEmpty() const {
    return maxHP == -1 && maxMP == -1 && att == -1 && def == -1 && luck == -1;
}

void CardData_MEM::copyValue(const CardData_MEM* src) {
    // Copying onto itself must stop here, or the clear below would destroy the very items to be
    // copied.
    if (!src || src == this) return;
    copyStats(src);
    unitEqArr_MEM.clear();
    for (const ItemData_MEM* item : src->unitEqArr_MEM) {
        // Each item is duplicated, so the two cards do not share item records.
        ItemData_MEM* copy = ItemData_MEM::create();
        if (!copy) continue;
        copy->copyData(item);
        unitEqArr_MEM.pushBack(copy);
    }
}

// Fields that are not stored, such as theID and spd_Walk, are left alone as well as the items. A
// new stored field must be added here by hand.
void CardData_MEM::copyStats(const CardData_MEM* src) {
    if (!src || src == this) return;
    unitKind = src->unitKind;
    maxHP = src->maxHP;
    maxMP = src->maxMP;
    curHP = src->curHP;
    curMP = src->curMP;
    att = src->att;
    def = src->def;
    luck = src->luck;
    maxLvHP = src->maxLvHP;
    lvHP = src->lvHP;
    maxLvMP = src->maxLvMP;
    lvMP = src->lvMP;
    maxLvAtt = src->maxLvAtt;
    lvAtt = src->lvAtt;
    maxLvDef = src->maxLvDef;
    lvDef = src->lvDef;
    maxLvLuck = src->maxLvLuck;
    lvLuck = src->lvLuck;
    is_Formed = src->is_Formed;
    idxFormed = src->idxFormed;
    hp_EQ = src->hp_EQ;
    mp_EQ = src->mp_EQ;
    att_EQ = src->att_EQ;
    def_EQ = src->def_EQ;
    luck_EQ = src->luck_EQ;
}

int32_t CardData_MEM::getAvgLv() const {
    // Summed in 64 bits to avoid overflow. Levels 3, 4, 4, 5 and 6 add up to 22 and give 4.
    const int64_t sum = int64_t{lvHP} + lvMP + lvAtt + lvDef + lvLuck;
    return static_cast<int32_t>(sum / 5);
}

bool CardData_MEM::fillFromRosterIfEmpty() {
    if (!isValueEmpty()) return false;
    fillCardFromRoster(*this);
    return true;
}
