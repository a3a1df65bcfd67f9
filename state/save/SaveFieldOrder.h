/*
 * Hands each fixed field of the save, with its name, to a visitor in the order the blob stores
 * them. The blob holds no names or markers, so moving, adding, removing or retyping a field makes
 * existing saves read wrongly, and the byte sizes in SaveByteCode have to follow. List counts are
 * left to the callers, who go through head, stages, current stage, cards, items, offers and tail
 * in that order.
 */
#pragma once

// The stored order of the save's fixed fields, shared by the writer, the reader and
// the JSON dump. A visitor takes `field(name, value)` for int32_t, uint8_t, double and
// arrays of int32_t; the state may be const (writing) or not (reading).

template <class State, class Visitor>
void visitSaveHead(State& s, Visitor& v) {
    v.field("appVersion", s.appVersion);
    v.field("compensationVer", s.compensationVer);
    v.field("verNotiVersion", s.verNotiVersion);
    // Reserved fields take up room in the blob like the others; leaving one out would shift
    // everything stored after it.
    v.field("reservedWords", s.reservedWords);
    v.field("cnt_MissionAch", s.cnt_MissionAch);
    v.field("amt_Match_Mine", s.amt_Match_Mine);
    v.field("amt_Match_Mine_Win", s.amt_Match_Mine_Win);
    v.field("amt_Match_Mine_Draw", s.amt_Match_Mine_Draw);
    v.field("time_ShopRefresh", s.time_ShopRefresh);
    v.field("bestRecord_Infinite", s.bestRecord_Infinite);
    v.field("lastRecord_Infinite", s.lastRecord_Infinite);
    v.field("num_AD_Time", s.num_AD_Time);
    // getByteCodeOfSave refreshes these three just before writing.
    v.field("mixData_A", s.mixData_A);
    v.field("mixData_B", s.mixData_B);
    v.field("mixData_C", s.mixData_C);
    v.field("isBGMOn", s.isBGMOn);
    v.field("isEffOn", s.isEffOn);
    v.field("reservedByte", s.reservedByte);
    v.field("languageType", s.languageType);
    v.field("isOpenSellMenu", s.isOpenSellMenu);
    v.field("isOpenFusionMenu", s.isOpenFusionMenu);
    v.field("isShownNewMapBanner", s.isShownNewMapBanner);
    v.field("isNewMapOpened", s.isNewMapOpened);
    v.field("curBtType", s.curBtType);
    v.field("btSpdMode", s.btSpdMode);
    v.field("rs_Gold", s.rs_Gold);
    v.field("rs_Gem", s.rs_Gem);
    v.field("rs_BP", s.rs_BP);
    v.field("rs_MaxBP", s.rs_MaxBP);
}

// Between the stage list and the card list.
template <class State, class Visitor>
void visitSaveCurrentStage(State& s, Visitor& v) {
    v.field("curRegion", s.curRegion);
    v.field("curStageNo", s.curStageNo);
}

template <class State, class Visitor>
void visitSaveTail(State& s, Visitor& v) {
    // The tail's position depends on the lengths of the lists before it, so it can only be reached
    // by reading through them.
    v.field("accAmt_Purchase", s.accAmt_Purchase);
    v.field("accAmt_SingleBattle", s.accAmt_SingleBattle);
    v.field("bestRecord_Party", s.bestRecord_Party);
    v.field("lastRecord_Party", s.lastRecord_Party);
}

template <class Stage, class Visitor>
void visitStageFields(Stage& s, Visitor& v) {
    // Region and stage number repeat what the record's place in the list already says; the mender
    // lets the place win when they differ.
    v.field("region", s.region);
    v.field("stageNo", s.stageNo);
    v.field("prog", s.prog);
}

// The card's stored values before its equipped-item count.
template <class Card, class Visitor>
void visitCardFields(Card& c, Visitor& v) {
    // These 25 fields take 97 bytes; the four-byte item count that the caller adds makes up the
    // 101 of kCardBytes.
    v.field("unitKind", c.unitKind);
    v.field("maxHP", c.maxHP);
    v.field("maxMP", c.maxMP);
    v.field("curHP", c.curHP);
    v.field("curMP", c.curMP);
    v.field("att", c.att);
    v.field("def", c.def);
    v.field("luck", c.luck);
    v.field("maxLvHP", c.maxLvHP);
    v.field("lvHP", c.lvHP);
    v.field("maxLvMP", c.maxLvMP);
    v.field("lvMP", c.lvMP);
    v.field("maxLvAtt", c.maxLvAtt);
    v.field("lvAtt", c.lvAtt);
    v.field("maxLvDef", c.maxLvDef);
    v.field("lvDef", c.lvDef);
    v.field("maxLvLuck", c.maxLvLuck);
    v.field("lvLuck", c.lvLuck);
    v.field("is_Formed", c.is_Formed);
    v.field("idxFormed", c.idxFormed);
    v.field("hp_EQ", c.hp_EQ);
    v.field("mp_EQ", c.mp_EQ);
    v.field("att_EQ", c.att_EQ);
    v.field("def_EQ", c.def_EQ);
    v.field("luck_EQ", c.luck_EQ);
}

template <class Item, class Visitor>
void visitItemFields(Item& i, Visitor& v) {
    // Equipped items and the main item list share this layout, so moving an item between them
    // leaves the save's size as it was.
    v.field("itemKind", i.itemKind);
    v.field("uniqueID", i.uniqueID);
    v.field("amount", i.amount);
    v.field("bonusLv", i.bonusLv);
    v.field("spareValue", i.spareValue);
}

template <class Offer, class Visitor>
void visitOfferFields(Offer& o, Visitor& v) {
    v.field("shopMenuKind", o.shopMenuKind);
    v.field("unitKind", o.unitKind);
    v.field("per_Discount", o.per_Discount);
}
