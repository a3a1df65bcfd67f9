#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "content/roster/UnitRoster.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "state/records/UnitLevelUp.h"
#include "tests/state/StateTestUtil.h"

namespace {

using Levels = std::array<int32_t, 5>;  // HP, MP, ATT, DEF, LUCK

Levels levelsOf(const CardData_MEM& c) { return {c.lvHP, c.lvMP, c.lvAtt, c.lvDef, c.lvLuck}; }
Levels capsOf(const CardData_MEM& c) { return {c.maxLvHP, c.maxLvMP, c.maxLvAtt, c.maxLvDef, c.maxLvLuck}; }

CardData_MEM* makeCard(int32_t kind, const Levels& lv) {
    CardData_MEM* c = CardData_MEM::create();
    c->setValueEmpty();
    c->unitKind = kind;
    c->fillFromRosterIfEmpty();
    c->lvHP = lv[0], c->lvMP = lv[1], c->lvAtt = lv[2], c->lvDef = lv[3], c->lvLuck = lv[4];
    return c;
}

// Seeds the random source so that the next fusion of kinds a and b gives `wanted`.
bool seedForFusedKind(int32_t a, int32_t b, int32_t wanted) {
    for (uint64_t seed = 1; seed < 10000; ++seed) {
        eng::Random::instance().seed(seed);
        if (fusedKindOf(a, b) != wanted) continue;
        eng::Random::instance().seed(seed);
        return true;
    }
    return false;
}

class CardFusionTest : public ::testing::Test {
protected:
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
        Levels levels;
    };
    const Case cases[] = {
        // Farmer + Fox into Battle Farmer (caps 70 60 70 60 40): average 3 each, no bonus.
        {0, {3, 3, 3, 3, 3}, 40, {4, 4, 4, 4, 4}, 1, {4, 4, 4, 4, 4}},
        // Two tier-4 kinds into Dragon (caps 120 170 120 120 120), stat by stat.
        {13, {10, 20, 30, 40, 50}, 20, {1, 2, 3, 4, 5}, 31, {6, 12, 17, 23, 28}},
        // At the caps of Farmer (60 50 60 50 40): the rule asks for cap steps from level 1;
        // the card stops at its cap.
        {40, {60, 50, 60, 50, 40}, 9, {60, 50, 60, 50, 40}, 0, {60, 50, 60, 50, 40}},
        {40, {90, 90, 90, 90, 90}, 9, {99, 99, 99, 99, 99}, 0, {60, 50, 60, 50, 40}},
        // Empty source cards (levels -1) give a fresh card.
        {0, {-1, -1, -1, -1, -1}, 40, {-1, -1, -1, -1, -1}, 1, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        CardData_MEM* a = makeCard(c.kindA, c.a);
        CardData_MEM* b = makeCard(c.kindB, c.b);
        ASSERT_TRUE(seedForFusedKind(c.kindA, c.kindB, c.fused)) << c.fused;
        CardData_MEM* f = CardData_MEM::getFusion(a, b);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->unitKind, c.fused);
        EXPECT_EQ(levelsOf(*f), c.levels) << c.fused;
        const Levels caps = capsOf(*f);
        for (int i = 0; i < 5; ++i) EXPECT_LE(levelsOf(*f)[i], caps[i]);
        EXPECT_EQ(levelsOf(*a), c.a);  // the sources stay as they were
        EXPECT_EQ(levelsOf(*b), c.b);
    }
}

// Two kinds give a third whose tier lies within one of the sources' tiers.
TEST_F(CardFusionTest, DifferentKindsGiveAThirdKindNearTheirTiers) {
    eng::Random::instance().seed(9);
    const int32_t low = static_cast<int32_t>(std::min(rosterTierOf(UnitKind::Farmer), rosterTierOf(UnitKind::Gumiho)));
    const int32_t high = static_cast<int32_t>(std::max(rosterTierOf(UnitKind::Farmer), rosterTierOf(UnitKind::Gumiho)));
    for (int i = 0; i < 50; ++i) {
        CardData_MEM* fused = CardData_MEM::getFusion(makeCard(0, {1, 1, 1, 1, 1}), makeCard(25, {1, 1, 1, 1, 1}));
        ASSERT_NE(fused, nullptr);
        EXPECT_NE(fused->unitKind, 0);
        EXPECT_NE(fused->unitKind, 25);
        const int32_t tier = static_cast<int32_t>(rosterTierOf(static_cast<UnitKind>(fused->unitKind)));
        EXPECT_GE(tier, std::max(0, low - 1));
        EXPECT_LE(tier, std::min(5, high + 1));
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
    // Into Moai: the fresh card levelled by the 15 steps of every stat.
    CardData_MEM* expected = makeCard(9, {1, 1, 1, 1, 1});
    const int32_t freshMP = expected->maxMP;
    ASSERT_TRUE(tryLvUP(*expected, 15, 15, 15, 15, 15));
    ASSERT_TRUE(seedForFusedKind(0, 40, 9));
    CardData_MEM* f = CardData_MEM::getFusion(a, b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->maxHP, expected->maxHP);
    EXPECT_GT(f->maxHP, 900);
    EXPECT_EQ(f->curHP, f->maxHP);  // current HP follows the grown maximum
    EXPECT_EQ(f->maxMP, expected->maxMP);
    EXPECT_EQ(f->att, expected->att);
    EXPECT_EQ(f->curMP, freshMP);  // current MP stays at the level-1 maximum
    EXPECT_EQ(f->is_Formed, 0);
    EXPECT_EQ(f->idxFormed, 0);
    EXPECT_EQ(f->hp_EQ + f->mp_EQ + f->att_EQ + f->def_EQ + f->luck_EQ, 0);
    EXPECT_TRUE(f->unitEqArr_MEM.empty());
    EXPECT_EQ(a->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(a->is_Formed, 1);
    EXPECT_EQ(f->getReferenceCount(), 1u);  // autoreleased: the caller retains it in a list
}

TEST_F(CardFusionTest, AMissingCardIsRefused) {
    eng::LogCapture log;
    CardData_MEM* a = makeCard(0, {1, 1, 1, 1, 1});
    EXPECT_EQ(CardData_MEM::getFusion(a, nullptr), nullptr);
    EXPECT_EQ(CardData_MEM::getFusion(nullptr, a), nullptr);
    EXPECT_TRUE(log.contains("a source card is missing"));
}

}  // namespace
