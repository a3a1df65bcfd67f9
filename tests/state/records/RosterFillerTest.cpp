/*
 * Checks that an empty card with a kind takes its stats from that kind's roster entry, and only
 * once, since a filled card is no longer empty. Items added before the fill stay on the card.
 */
#include <gtest/gtest.h>

#include "content/roster/UnitRoster.h"
#include "engine/AutoreleasePool.h"
#include "state/records/CardData_MEM.h"

namespace {

TEST(RosterFillerTest, EmptyCardsFillFromTheRosterAndKeepTheirItems) {
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    // The kind must be set after setValueEmpty, which puts it at -1.
    card->unitKind = 40;
    ItemData_MEM* shield = ItemData_MEM::create();
    card->unitEqArr_MEM.pushBack(shield);
    ASSERT_TRUE(card->fillFromRosterIfEmpty());
    const UnitClassData d = makeClassData(UnitKind::Fox, BtType::DisplayOnly, LangType::English);
    EXPECT_EQ(card->maxHP, d.maxHP);
    EXPECT_EQ(card->curHP, d.maxHP);
    EXPECT_EQ(card->curMP, d.maxMP);
    EXPECT_EQ(card->att, d.att);
    EXPECT_EQ(card->luck, 0);
    EXPECT_EQ(card->maxLvAtt, d.level(StatType::Att).maxLv);
    EXPECT_EQ(card->lvDef, 1);
    EXPECT_EQ(card->cost_BP, d.cost_BP);
    EXPECT_EQ(card->unitEqArr_MEM.at(0), shield);
    EXPECT_FALSE(card->fillFromRosterIfEmpty()) << "a filled card is left alone";
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
