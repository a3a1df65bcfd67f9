/*
 * Copies a unit kind's roster values onto a card. fillCardFromRoster looks them up by the card's
 * unitKind, which must be set beforehand, and then sets what writeRosterStats leaves alone.
 */
#include "state/records/RosterFiller.h"

#include "content/roster/UnitRoster.h"

void writeRosterStats(CardData_MEM& card, const UnitClassData& data) {
    card.maxHP = data.maxHP;
    card.maxMP = data.maxMP;
    card.att = data.att;
    card.def = data.def;
    // The index order is fixed: HP, MP, ATT, DEF, LUCK.
    const auto& l = data.levels;
    card.maxLvHP = l[0].maxLv, card.lvHP = l[0].lv;
    card.maxLvMP = l[1].maxLv, card.lvMP = l[1].lv;
    card.maxLvAtt = l[2].maxLv, card.lvAtt = l[2].lv;
    card.maxLvDef = l[3].maxLv, card.lvDef = l[3].lv;
    card.maxLvLuck = l[4].maxLv, card.lvLuck = l[4].lv;
    card.spd_Walk = data.spd_Walk;
    card.wisdom = data.wisdom;
    card.range_Att = data.range_Att;
    card.cost_BP = data.cost_BP;
    card.per_Poise = data.per_Poise;
    card.sec_CoolTime = data.sec_CoolTime;
}

void fillCardFromRoster(CardData_MEM& card) {
    writeRosterStats(card, rosterClassData(static_cast<UnitKind>(card.unitKind), BtType::DisplayOnly, LangType::English));
    card.luck = 0;
    // Must follow writeRosterStats, or the card would start with its old maxima.
    card.curHP = card.maxHP;
    card.curMP = card.maxMP;
}
