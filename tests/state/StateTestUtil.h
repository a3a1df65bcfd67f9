/*
 * Supplies save tests with known player states and with the raw bytes to compare them against. The
 * fill functions reset a PlayerState and then load it with cards, items and offers made by the
 * small factories, either with varied values or at full size. One helper passes a saved state
 * through the game's own writer, while the byte helpers build, read or patch a blob without it, so
 * a mistake in the writer cannot hide itself. Integers are low byte first throughout.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveByteCode.h"

// Builds blobs byte by byte in the stored layout, independent of the game's writer.
class BlobBuilder {
public:
    // Shifting the unsigned form makes a negative value come out as its two's complement bytes,
    // low byte first: -2 is appended as FE FF FF FF.
    BlobBuilder& i32(int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    BlobBuilder& u8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // The bit pattern is copied with memcpy, since reading a double through an integer pointer is
    // undefined; 1.0 becomes six zero bytes, then F0 3F.
    BlobBuilder& f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> bytesOf(const SavedPlayerState& s) {
    std::vector<uint8_t> out;
    SaveByteCode::write(s, out);
    return out;
}

// Assembled in an unsigned value so that the top byte can set the sign bit; at() throws if fewer
// than four bytes remain at the offset.
inline int32_t readI32At(const std::vector<uint8_t>& b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{b.at(at + i)} << (8 * i);
    return static_cast<int32_t>(v);
}

// Patches in place and never grows the blob. Too close to the end, the bytes that fit are already
// changed when at() throws.
inline void writeI32At(std::vector<uint8_t>& b, std::size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

inline ItemData_MEM* makeItem(int32_t kind, int32_t id, int32_t amount, int32_t bonus, int32_t spare) {
    ItemData_MEM* item = ItemData_MEM::create();
    item->itemKind = kind;
    item->uniqueID = id;
    item->amount = amount;
    item->bonusLv = bonus;
    item->spareValue = spare;
    return item;
}

// A card with a distinct value in every stored field, derived from `seed`.
inline CardData_MEM* makeCard(int32_t kind, int32_t seed, int items) {
    CardData_MEM* c = CardData_MEM::create();
    // The counter runs on through all 22 fields, so seed 1 gives 101 to 122 and two swapped fields
    // show up as a difference.
    int32_t v = seed * 100;
    c->unitKind = kind;
    for (int32_t* f : {&c->maxHP, &c->maxMP, &c->curHP, &c->curMP, &c->att, &c->def, &c->luck, &c->maxLvHP, &c->lvHP,
                       &c->maxLvMP, &c->lvMP, &c->maxLvAtt, &c->lvAtt, &c->maxLvDef, &c->lvDef, &c->maxLvLuck,
                       &c->lvLuck, &c->hp_EQ, &c->mp_EQ, &c->att_EQ, &c->def_EQ, &c->luck_EQ}) {
        *f = ++v;
    }
    // Seed 1 with three items gives kinds 1 to 3, ids 10 to 12 and spare values -7 to -9, which
    // also exercises negative numbers.
    for (int i = 0; i < items; ++i) c->unitEqArr_MEM.pushBack(makeItem(i + 1, seed * 10 + i, 2, 3, -7 - i));
    return c;
}

// A fresh English state changed in every saved field, lists included.
inline void fillRichState(PlayerState& s) {
    s.resetToFresh(false);
    // One counter runs through all five arrays, so no element repeats a value of another array.
    int32_t v = 11;
    for (int32_t& x : s.appVersion) x = v++;
    for (int32_t& x : s.compensationVer) x = v++;
    for (int32_t& x : s.verNotiVersion) x = v++;
    for (int32_t& x : s.reservedWords) x = v++;
    for (int32_t& x : s.cnt_MissionAch) x = v++;
    s.amt_Match_Mine = 500;
    s.amt_Match_Mine_Win = 321;
    s.amt_Match_Mine_Draw = 17;
    s.time_ShopRefresh = 1700000400.0;
    s.bestRecord_Infinite = 901;
    s.lastRecord_Infinite = 455;
    s.num_AD_Time = 4;
    s.isBGMOn = 0;
    s.isEffOn = 1;
    s.reservedByte = 0;
    s.languageType = 2;
    s.isOpenSellMenu = 1;
    s.isOpenFusionMenu = 1;
    s.isShownNewMapBanner = 0;
    s.isNewMapOpened = 1;
    s.curBtType = 2;
    s.btSpdMode = 1;
    s.rs_Gold = 123456;
    s.rs_Gem = 789;
    s.rs_BP = 33;
    s.rs_MaxBP = 44;
    // Since 7 leaves 1 when divided by 6, stage i gets i % 6, and the progress values cycle
    // through 0 to 5.
    for (std::size_t i = 0; i < s.myStageArray_A_MEM.size(); ++i) s.myStageArray_A_MEM.at(i)->prog = (i * 7) % 6;
    s.curRegion = 4;
    s.curStageNo = 8;
    s.myCardArray_MEM.clear();
    s.myCardArray_MEM.pushBack(makeCard(5, 1, 3));
    s.myCardArray_MEM.pushBack(makeCard(67, 2, 0));
    s.myCardArray_MEM.pushBack(makeCard(0, 3, 8));
    // The first and third cards take formation slots 0 and 1 while the second stays out, so list
    // position and slot differ.
    s.myCardArray_MEM.at(0)->is_Formed = 1;
    s.myCardArray_MEM.at(0)->idxFormed = 0;
    s.myCardArray_MEM.at(2)->is_Formed = 1;
    s.myCardArray_MEM.at(2)->idxFormed = 1;
    s.myItemArray_MEM.pushBack(makeItem(31, 900, 1, 0, 5));
    s.myItemArray_MEM.pushBack(makeItem(2, 901, 6, 1, 0));
    // Offers the shop can make: tab 1 a tier-0 gold and a tier-0 gem kind, tab 2 a tier-3 kind.
    const int32_t offeredKinds[] = {0, 29, 14};
    // The tabs alternate 1, 2, 1, so kinds 0 and 14 land on tab 1 and kind 29 on tab 2, with
    // discounts of 0, 25 and 50.
    for (int i = 0; i < 3; ++i) {
        ShopItemData_MEM* o = ShopItemData_MEM::create();
        o->shopMenuKind = 1 + i % 2;
        o->unitKind = offeredKinds[i];
        o->per_Discount = 25 * i;
        s.myShopItemDataArray_MEM.pushBack(o);
    }
    s.accAmt_Purchase = 12;
    s.accAmt_SingleBattle = 34;
    s.bestRecord_Party = 56;
    s.lastRecord_Party = 78;
    // Comes last, once the cards, items and offers are all in place.
    s.refreshMixData();
}

// The largest state the game can hold: 100 stages, 250 cards of 8 items, 250 items, 18 offers.
inline void fillLargestState(PlayerState& s) {
    s.resetToFresh(false);
    s.myCardArray_MEM.clear();
    // Kinds wrap after 67, and each card's item ids start at ten times its index, so eight items
    // never run into the next card's ids.
    for (int i = 0; i < 250; ++i) s.myCardArray_MEM.pushBack(makeCard(i % 68, i, 8));
    for (int i = 0; i < 250; ++i) s.myItemArray_MEM.pushBack(makeItem(i % 40, i, 1, 0, 0));
    for (int i = 0; i < 18; ++i) {
        ShopItemData_MEM* o = ShopItemData_MEM::create();
        o->shopMenuKind = 1 + i % 2;
        o->unitKind = i;
        s.myShopItemDataArray_MEM.pushBack(o);
    }
}

// Frees what the tests created and left to the pool.
struct PoolDrain {
    // Locals are destroyed in reverse order, so a state declared after this guard is gone before
    // the pool drains.
    ~PoolDrain() { eng::AutoreleasePool::instance().drain(); }
};
