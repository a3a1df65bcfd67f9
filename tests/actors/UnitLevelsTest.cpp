#include <gtest/gtest.h>

#include "state/records/LevelUpRules.h"
#include "tests/actors/UnitFixture.h"

namespace {

using UnitLevelsTest = UnitFixture;

// The gain of one level-up comes from the value before it, so the gains compound.
TEST_F(UnitLevelsTest, GainsComeFromTheValueBeforeEachLevelUp) {
    struct Case {
        int32_t value;
        bool isPool;
        int32_t gain;
    };
    const Case cases[] = {
        {80, false, 3},  {300, false, 6}, {1000, false, 20}, {83, false, 4},
        {80, true, 50},  {900, true, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(level_rules::stepGain(c.value, c.isPool), c.gain) << c.value;

    int32_t att = 80;
    int32_t level = 1;
    EXPECT_TRUE(level_rules::levelStat(2, 30, false, att, level));
    EXPECT_EQ(att, 87) << "80 + 3, then 83 + 4";
    EXPECT_EQ(level, 3);
}

// Up to n level-ups a stat, in the order HP, MP, ATT, DEF, LUCK; a cap bounds the level-ups of
// one call, and a later stat still grows when an earlier one was stopped.
TEST_F(UnitLevelsTest, LevelUpsStopAtTheCapOfOneCall) {
    UnitSprite* u = unit(UnitKind::Soldier, BtType::Lane);
    const int32_t hp = u->maxHP;
    const int32_t att = u->att;
    const int32_t curHP = u->curHP;
    EXPECT_TRUE(u->tryLvUP(0, 0, 0, 0, 0));
    EXPECT_EQ(u->maxHP, hp);
    EXPECT_EQ(u->lvHP, 1);

    u->maxLvHP = 30;
    EXPECT_FALSE(u->tryLvUP(40, 0, 2, 0, 0));
    EXPECT_EQ(u->lvHP, 31) << "30 of the 40 asked";
    EXPECT_EQ(u->lvAtt, 3) << "the later stat still grows";
    EXPECT_GT(u->maxHP, hp);
    EXPECT_GT(u->att, att);
    EXPECT_EQ(u->curHP, curHP) << "current HP is not touched";
}

// Sell price: (price x 7.5 + sum of levels x (1 + 0.3 x tier) x 30) x 0.2, truncated.
TEST_F(UnitLevelsTest, TheSellPriceGrowsWithLevelsAndTier) {
    UnitSprite* farmer = readOf(UnitKind::Farmer);
    ASSERT_EQ(farmer->price, 600);
    ASSERT_EQ(farmer->unitTier, UnitTier::Normal);
    EXPECT_EQ(farmer->returnInt_SellPrice(), 930);
    farmer->unitTier = UnitTier::Rare;
    farmer->lvHP = farmer->lvMP = farmer->lvAtt = farmer->lvDef = farmer->lvLuck = 4;
    EXPECT_EQ(farmer->returnInt_SellPrice(), 1092);
}

// A unit built from a card carries level -1; the level formulas read it as 1, as any level below 1.
TEST_F(UnitLevelsTest, LevelsBelowOneCountAsOneInFormulas) {
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    card->unitKind = toInt(UnitKind::Soldier);
    UnitSprite* fromCard = UnitSprite::create(false, card, -1, LangType::English, BtType::Lane, nullptr, 0,
                                              UnitKind::Soldier, 0, 0, true, false, false);
    EXPECT_EQ(fromCard->unitLevel, -1);
    EXPECT_EQ(fromCard->getFormulaLevel(), 1);
    EXPECT_EQ(readOf(UnitKind::Soldier)->getFormulaLevel(), 1) << "a roster read's level 0";
    UnitSprite* enemy = UnitSprite::create(true, nullptr, 7, LangType::English, BtType::Lane, nullptr, 0,
                                           UnitKind::Soldier, 0, 0, false, false, false);
    EXPECT_EQ(enemy->getFormulaLevel(), 7);
}

}  // namespace
