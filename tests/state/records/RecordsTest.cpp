/*
 * Pins down the rules of the plain records for cards, items, tiles, shop offers and stages: their
 * starting values, when a card counts as empty, and what a copy shares with its source. A card can
 * be copied in two ways: copyValue also clones the source's item records, while copyStats leaves
 * the target's own items in place. Both do nothing for a null source or for the card itself. The
 * stage look-up tries the expected index first and then searches by the numbers.
 */
#include <gtest/gtest.h>

#include <utility>

#include "state/records/CardData_MEM.h"
#include "state/records/DataTile.h"
#include "state/records/ShopItemData_MEM.h"
#include "state/records/StageData_MEM.h"
#include "tests/state/StateTestUtil.h"

namespace {

TEST(CardRecordTest, CreateIsZeroAndNotEmptyUntilEmptied) {
    PoolDrain drain;
    CardData_MEM* card = CardData_MEM::create();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->unitKind, 0);
    // Zero is not the mark of an empty card: kind 0 is a real kind, and emptiness is written as
    // -1.
    EXPECT_FALSE(card->isValueEmpty());
    card->unitEqArr_MEM.pushBack(makeItem(1, 2, 3, 4, 5));
    card->is_Formed = 1;
    card->idxFormed = 3;
    card->att_EQ = 9;
    card->setValueEmpty();
    EXPECT_TRUE(card->isValueEmpty());
    EXPECT_EQ(card->unitKind, -1);
    EXPECT_EQ(card->lvLuck, -1);
    // These fields go back to 0 and not to -1, unlike the kind, the stats and the levels.
    EXPECT_EQ(card->is_Formed, 0);
    EXPECT_EQ(card->idxFormed, 0);
    EXPECT_EQ(card->att_EQ, 0);
    EXPECT_EQ(card->unitEqArr_MEM.size(), 1u);  // items are not touched
}

TEST(CardRecordTest, EmptyNeedsAllFiveStatsAtMinusOne) {
    PoolDrain drain;
    // Each round puts one stat at 0 and leaves the other four at -1, so a check that skipped a
    // stat would still call that card empty.
    for (auto stat : {&CardData_MEM::maxHP, &CardData_MEM::maxMP, &CardData_MEM::att, &CardData_MEM::def,
                      &CardData_MEM::luck}) {
        CardData_MEM* card = CardData_MEM::create();
        card->setValueEmpty();
        card->*stat = 0;
        EXPECT_FALSE(card->isValueEmpty());
    }
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    card->curHP = 50;  // current values do not decide emptiness
    EXPECT_TRUE(card->isValueEmpty());
}

TEST(CardRecordTest, CopyValueIsDeepAndReplacesItems) {
    PoolDrain drain;
    CardData_MEM* src = makeCard(12, 4, 3);
    src->is_Formed = 1;
    src->idxFormed = 2;
    // The target starts with five items against the source's three. A copy that appended would end
    // with eight, and one that only overwrote places would keep two old items.
    CardData_MEM* dst = makeCard(1, 9, 5);
    dst->copyValue(src);
    EXPECT_EQ(dst->unitKind, 12);
    EXPECT_EQ(dst->maxHP, src->maxHP);
    EXPECT_EQ(dst->lvLuck, src->lvLuck);
    EXPECT_EQ(dst->luck_EQ, src->luck_EQ);
    EXPECT_EQ(dst->is_Formed, 1);
    EXPECT_EQ(dst->idxFormed, 2);
    ASSERT_EQ(dst->unitEqArr_MEM.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ItemData_MEM* a = src->unitEqArr_MEM.at(i);
        ItemData_MEM* b = dst->unitEqArr_MEM.at(i);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->itemKind, b->itemKind);
        EXPECT_EQ(a->uniqueID, b->uniqueID);
        EXPECT_EQ(a->spareValue, b->spareValue);
    }
    // A write through the copy must not reach the source. If the cards shared records, a change to
    // one card's item would show up on the other.
    dst->unitEqArr_MEM.at(0)->amount = 999;
    EXPECT_NE(src->unitEqArr_MEM.at(0)->amount, 999);

    CardData_MEM* bare = CardData_MEM::create();
    dst->copyValue(bare);
    EXPECT_TRUE(dst->unitEqArr_MEM.empty());  // a source without items clears the target's
}

TEST(CardRecordTest, CopyValueOntoItselfKeepsItsItems) {
    PoolDrain drain;
    CardData_MEM* card = makeCard(7, 1, 4);
    const int32_t att = card->att;
    ItemData_MEM* record = card->unitEqArr_MEM.at(0);
    // Source and target are the same list here, so clearing the target before reading the source
    // would lose all four items.
    card->copyValue(card);
    ASSERT_EQ(card->unitEqArr_MEM.size(), 4u);
    EXPECT_EQ(card->unitEqArr_MEM.at(0), record) << "the same records, not copies";
    EXPECT_EQ(card->unitEqArr_MEM.at(3)->itemKind, 4);
    EXPECT_EQ(card->att, att);
}

TEST(CardRecordTest, CopyStatsTakesEveryStoredValueButKeepsItsOwnItemRecords) {
    PoolDrain drain;
    CardData_MEM* src = makeCard(12, 4, 3);
    src->is_Formed = 1;
    src->idxFormed = 5;
    CardData_MEM* dst = makeCard(1, 9, 2);
    // The pointers are kept from before the copy, because comparing contents alone could not tell
    // the kept records from equal clones.
    ItemData_MEM* first = dst->unitEqArr_MEM.at(0);
    ItemData_MEM* second = dst->unitEqArr_MEM.at(1);
    const int32_t amount = first->amount;
    dst->copyStats(src);
    // The fields are named one by one through member pointers, so a field added to the card is not
    // covered until it is listed here.
    for (auto field : {&CardData_MEM::unitKind, &CardData_MEM::maxHP, &CardData_MEM::maxMP, &CardData_MEM::curHP,
                       &CardData_MEM::curMP, &CardData_MEM::att, &CardData_MEM::def, &CardData_MEM::luck,
                       &CardData_MEM::maxLvHP, &CardData_MEM::lvHP, &CardData_MEM::maxLvMP, &CardData_MEM::lvMP,
                       &CardData_MEM::maxLvAtt, &CardData_MEM::lvAtt, &CardData_MEM::maxLvDef, &CardData_MEM::lvDef,
                       &CardData_MEM::maxLvLuck, &CardData_MEM::lvLuck, &CardData_MEM::idxFormed,
                       &CardData_MEM::hp_EQ, &CardData_MEM::mp_EQ, &CardData_MEM::att_EQ, &CardData_MEM::def_EQ,
                       &CardData_MEM::luck_EQ}) {
        EXPECT_EQ(dst->*field, src->*field);
    }
    EXPECT_EQ(dst->is_Formed, 1);
    ASSERT_EQ(dst->unitEqArr_MEM.size(), 2u);
    EXPECT_EQ(dst->unitEqArr_MEM.at(0), first);
    EXPECT_EQ(dst->unitEqArr_MEM.at(1), second);
    EXPECT_EQ(first->amount, amount);
    EXPECT_EQ(src->unitEqArr_MEM.size(), 3u);

    // Onto itself or from nothing, both copies leave the card as it is.
    const int32_t att = dst->att;
    dst->copyStats(dst);
    dst->copyStats(nullptr);
    dst->copyValue(nullptr);
    EXPECT_EQ(dst->att, att);
    ASSERT_EQ(dst->unitEqArr_MEM.size(), 2u);
    EXPECT_EQ(dst->unitEqArr_MEM.at(0), first);
}

TEST(CardRecordTest, AverageLevelTruncates) {
    PoolDrain drain;
    CardData_MEM* card = CardData_MEM::create();
    card->lvHP = 1;
    card->lvMP = card->lvAtt = card->lvDef = card->lvLuck = 2;
    // The sum is 1 + 4 * 2 = 9, and 9 / 5 gives 1.
    EXPECT_EQ(card->getAvgLv(), 1);
    // Five times this level is 10737418235, far beyond 32 bits, so the sum has to be held in a
    // wider type before the division.
    card->lvHP = card->lvMP = card->lvAtt = card->lvDef = card->lvLuck = 2147483647;
    EXPECT_EQ(card->getAvgLv(), 2147483647);  // no overflow on the sum
}

TEST(OtherRecordsTest, FactoriesSetTheirValues) {
    PoolDrain drain;
    ItemData_MEM* item = ItemData_MEM::create();
    EXPECT_EQ(item->itemKind, -1);
    EXPECT_EQ(item->uniqueID, -1);
    EXPECT_EQ(item->amount, -1);
    EXPECT_EQ(item->bonusLv, -1);
    EXPECT_EQ(item->spareValue, -1);
    ItemData_MEM* other = makeItem(3, 4, 5, 6, 7);
    item->copyData(other);
    EXPECT_EQ(item->spareValue, 7);
    EXPECT_EQ(item->itemKind, 3);

    DataTile* tile = DataTile::create(2, -1, 4);
    EXPECT_EQ(tile->tileType, 2);
    EXPECT_EQ(tile->pX, -1);
    EXPECT_EQ(tile->pY, 4);
    StageData_MEM* stage = StageData_MEM::create(3, 7, 2);
    // One number checks both arguments and their order: swapped, they would give 73.
    EXPECT_EQ(stage->region * 10 + stage->stageNo, 37);
    EXPECT_EQ(stage->prog, 2);
    ShopItemData_MEM* offer = ShopItemData_MEM::create();
    EXPECT_EQ(offer->shopMenuKind + offer->unitKind + offer->per_Discount, 0);
}

// A stage's record is the one at its place when the numbers agree, else the first with them;
// numbers outside the map and a missing record find nothing.
TEST(OtherRecordsTest, StageRecordLookUp) {
    PoolDrain drain;
    eng::RefVector<StageData_MEM> records;
    for (int32_t i = 0; i < 100; ++i) records.pushBack(StageData_MEM::create(i / 10, i % 10, 0));
    EXPECT_EQ(findStageRecord(records, 3, 4), records.at(34));
    EXPECT_EQ(findStageRecord(records, 9, 9), records.at(99));
    // The index alone would not reveal these pairs: 0 with 10 gives 10, the place of region 1,
    // stage 0, and 3 with -1 gives 29, the place of region 2, stage 9. The pair -1 with 3 gives
    // -7, before the start of the list.
    for (const auto& [region, stageNo] : {std::pair{10, 0}, std::pair{3, -1}, std::pair{-1, 3}, std::pair{0, 10}}) {
        EXPECT_EQ(findStageRecord(records, region, stageNo), nullptr) << region << "-" << stageNo;
    }
    // The two records trade numbers: place 34 now says 3-9 and place 39 says 3-4. The look-up
    // finds a mismatch at 34 and has to search on to 39.
    records.at(34)->stageNo = 9;
    records.at(39)->stageNo = 4;
    EXPECT_EQ(findStageRecord(records, 3, 4), records.at(39));
    records.erase(39);
    // Place 34 is still filled, but its record says 3-9, so it must not be returned for 3-4.
    EXPECT_EQ(findStageRecord(records, 3, 4), nullptr);
    // The numbers are valid but the list is empty, so the index has to be checked against the size
    // before it is used.
    EXPECT_EQ(findStageRecord({}, 0, 0), nullptr);
}

}  // namespace
