#include <gtest/gtest.h>

#include <array>
#include <set>

#include "content/roster/UnitRoster.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "tests/state/StateTestUtil.h"

namespace {

using Levels = std::array<int32_t, 5>;  // HP, MP, ATT, DEF, LUCK

Levels levelsOf(const CardData_MEM& c) { return {c.lvHP, c.lvMP, c.lvAtt, c.lvDef, c.lvLuck}; }
Levels capsOf(const CardData_MEM& c) { return {c.maxLvHP, c.maxLvMP, c.maxLvAtt, c.maxLvDef, c.maxLvLuck}; }

// Fills an empty card from the roster, as a display-only unit of its kind does.
void fillFromRoster(CardData_MEM& card) {
    const UnitClassData d = makeClassData(toUnitKind(card.unitKind), BtType::DisplayOnly, LangType::English);
    card.maxHP = card.curHP = d.maxHP;
    card.maxMP = card.curMP = d.maxMP;
    card.att = d.att;
    card.def = d.def;
    card.luck = 0;
    const StatLevel* l = d.levels.data();
    card.maxLvHP = l[0].maxLv, card.lvHP = l[0].lv;
    card.maxLvMP = l[1].maxLv, card.lvMP = l[1].lv;
    card.maxLvAtt = l[2].maxLv, card.lvAtt = l[2].lv;
    card.maxLvDef = l[3].maxLv, card.lvDef = l[3].lv;
    card.maxLvLuck = l[4].maxLv, card.lvLuck = l[4].lv;
}

int32_t gOtherKind = 0;  // what the outcome rule gives for two different kinds
Levels gStepsAsked{};

int32_t fusedKind(int32_t a, int32_t b) { return a == b ? a : gOtherKind; }

// A level-up with plain gains: HP 10 a step, every other stat 1.
void levelUp(CardData_MEM& u, int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    gStepsAsked = {hp, mp, att, def, luck};
    u.lvHP += hp, u.maxHP += 10 * hp;
    u.lvMP += mp, u.maxMP += mp;
    u.lvAtt += att, u.att += att;
    u.lvDef += def, u.def += def;
    u.lvLuck += luck, u.luck += luck;
}

CardData_MEM* makeCard(int32_t kind, const Levels& lv) {
    CardData_MEM* c = CardData_MEM::create();
    c->setValueEmpty();
    c->unitKind = kind;
    fillFromRoster(*c);
    c->lvHP = lv[0], c->lvMP = lv[1], c->lvAtt = lv[2], c->lvDef = lv[3], c->lvLuck = lv[4];
    return c;
}

class CardFusionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CardData_MEM::setRosterFiller(fillFromRoster);
        CardData_MEM::setFusionRules({fusedKind, levelUp});
    }
    void TearDown() override {
        CardData_MEM::setRosterFiller(nullptr);
        CardData_MEM::setFusionRules({});
    }
    PoolDrain drain;
};

TEST(FusionLevelStepsTest, AverageOfTheTwoPlusBonusUpToTheCap) {
    struct Case {
        int32_t a, b, bonus, cap, steps;
    };
    const Case cases[] = {
        {3, 4, 5, 10, 8},
        {3, 4, 5, 6, 6},
        {3, 4, 0, 10, 3},
        {1, 1, 2, 60, 3},
        {-1, -1, 0, 60, 0},  // empty cards: no steps rather than negative ones
        {-3, 0, 0, 10, 0},   // -3 / 2 truncates toward zero to -1
        {INT32_MAX, INT32_MAX, 5, 60, 60},  // altered levels: no overflow
        {5, 6, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardData_MEM::fusionLevelSteps(c.a, c.b, c.bonus, c.cap), c.steps) << c.a << "+" << c.b;
    }
}

TEST_F(CardFusionTest, LevelsOfDifferentKindsNeverPassTheCap) {
    struct Case {
        int32_t kindA;
        Levels a;
        int32_t kindB;
        Levels b;
        int32_t fused;
        Levels asked;  // steps handed to the level-up
        Levels levels;
    };
    const Case cases[] = {
        // Farmer + Fox into Battle Farmer (caps 70 60 70 60 40): average 3 each, no bonus.
        {0, {3, 3, 3, 3, 3}, 40, {4, 4, 4, 4, 4}, 1, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}},
        // Into Dragon (caps 120 170 120 120 120), stat by stat.
        {0, {10, 20, 30, 40, 50}, 40, {1, 2, 3, 4, 5}, 31, {5, 11, 16, 22, 27}, {6, 12, 17, 23, 28}},
        // At the caps of Farmer (60 50 60 50 40): the rule asks for cap steps from level 1;
        // the card stops at its cap.
        {40, {60, 50, 60, 50, 40}, 9, {60, 50, 60, 50, 40}, 0, {59, 49, 59, 49, 39}, {60, 50, 60, 50, 40}},
        {40, {90, 90, 90, 90, 90}, 9, {99, 99, 99, 99, 99}, 0, {59, 49, 59, 49, 39}, {60, 50, 60, 50, 40}},
        // Empty source cards (levels -1) give a fresh card.
        {0, {-1, -1, -1, -1, -1}, 40, {-1, -1, -1, -1, -1}, 1, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        CardData_MEM* a = makeCard(c.kindA, c.a);
        CardData_MEM* b = makeCard(c.kindB, c.b);
        gOtherKind = c.fused;
        CardData_MEM* f = CardData_MEM::getFusion(a, b);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->unitKind, c.fused);
        EXPECT_EQ(gStepsAsked, c.asked) << c.fused;
        EXPECT_EQ(levelsOf(*f), c.levels) << c.fused;
        const Levels caps = capsOf(*f);
        for (int i = 0; i < 5; ++i) EXPECT_LE(levelsOf(*f)[i], caps[i]);
        EXPECT_EQ(levelsOf(*a), c.a);  // the sources stay as they were
        EXPECT_EQ(levelsOf(*b), c.b);
    }
}

TEST_F(CardFusionTest, SameKindAddsOneBonusOfTwoToFiveToEveryStat) {
    std::set<int32_t> bonuses;
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        CardData_MEM* a = makeCard(0, {3, 3, 3, 3, 3});
        CardData_MEM* b = makeCard(0, {4, 4, 4, 4, 4});
        eng::Random::instance().seed(seed);
        const int32_t expected = static_cast<int32_t>(eng::Random::instance().arc4random() % 4) + 2;
        eng::Random::instance().seed(seed);
        CardData_MEM* f = CardData_MEM::getFusion(a, b);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->unitKind, 0);  // equal kinds fuse into that kind again
        const int32_t x = f->lvHP - 1 - 3;
        EXPECT_EQ(x, expected) << seed;
        EXPECT_EQ(levelsOf(*f), (Levels{4 + x, 4 + x, 4 + x, 4 + x, 4 + x}));
        bonuses.insert(x);
    }
    EXPECT_EQ(bonuses, (std::set<int32_t>{2, 3, 4, 5}));
}

TEST_F(CardFusionTest, FusedCardIsFreshBesidesItsLevelsAndHasFullHP) {
    CardData_MEM* a = makeCard(0, {20, 20, 20, 20, 20});
    CardData_MEM* b = makeCard(40, {10, 10, 10, 10, 10});
    for (CardData_MEM* src : {a, b}) {
        src->is_Formed = 1;
        src->idxFormed = 3;
        src->hp_EQ = src->mp_EQ = src->att_EQ = src->def_EQ = src->luck_EQ = 7;
        src->unitEqArr_MEM.pushBack(makeItem(10001, 5, 1, 2, -1));
        src->curHP = 1;
    }
    gOtherKind = 9;  // Moai, 900 HP at level 1
    CardData_MEM* f = CardData_MEM::getFusion(a, b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->maxHP, 900 + 10 * 15);
    EXPECT_EQ(f->curHP, f->maxHP);  // current HP follows the grown maximum
    EXPECT_EQ(f->maxMP, 50 + 15);
    EXPECT_EQ(f->curMP, 50);  // current MP stays at the level-1 maximum
    EXPECT_EQ(f->is_Formed, 0);
    EXPECT_EQ(f->idxFormed, 0);
    EXPECT_EQ(f->hp_EQ + f->mp_EQ + f->att_EQ + f->def_EQ + f->luck_EQ, 0);
    EXPECT_TRUE(f->unitEqArr_MEM.empty());
    EXPECT_EQ(a->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(a->is_Formed, 1);
    EXPECT_EQ(f->getReferenceCount(), 1u);  // autoreleased: the caller retains it in a list
}

TEST_F(CardFusionTest, MissingRulesOrCardsAreRefused) {
    eng::LogCapture log;
    CardData_MEM* a = makeCard(0, {1, 1, 1, 1, 1});
    EXPECT_EQ(CardData_MEM::getFusion(a, nullptr), nullptr);
    EXPECT_TRUE(log.contains("a source card is missing"));
    CardData_MEM::setFusionRules({fusedKind, nullptr});
    EXPECT_EQ(CardData_MEM::getFusion(a, a), nullptr);
    CardData_MEM::setFusionRules({fusedKind, levelUp});
    CardData_MEM::setRosterFiller(nullptr);
    EXPECT_EQ(CardData_MEM::getFusion(a, a), nullptr);
    EXPECT_TRUE(log.contains("not installed"));
}

}  // namespace
