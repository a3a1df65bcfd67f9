/*
 * Checks the arithmetic of damage, odds and the HP bar with plain numbers, without a unit or a
 * battle. The rules take their random draw as an argument, so the tests can go through the
 * possible draws and count exact odds instead of sampling. Other cases sit at the edges: results
 * cut to whole numbers, products beyond int32, NaN and a maximum of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/UnitBarRules.h"
#include "actors/UnitDamageRules.h"

namespace {

using namespace damage_rules;

// How many of the 100 draws r = 0..99 a rule holds for.
template <class Rule>
int countOf100(Rule rule) {
    // Trying the 100 values once gives the odds in percent, with no tolerance and no seed.
    int n = 0;
    for (uint32_t r = 0; r < 100; ++r) n += rule(r) ? 1 : 0;
    return n;
}

// One tier is worth 8 percent, up or down, and the result is cut to a whole number. Rare is two
// tiers above Normal, so t is 16 and 100 becomes 116; Normal against Cosmic gives t = -40 and 60.
TEST(UnitDamageRulesTest, TheTierDifferenceIsExact) {
    struct Case {
        UnitTier attacker;
        UnitTier hit;
        int32_t d;
        int32_t dealt;
    };
    const Case cases[] = {
        {UnitTier::Rare, UnitTier::Normal, 100, 116},      // 2 tiers up: 116, not the 115 of double precision
        {UnitTier::Cosmic, UnitTier::Normal, 100, 140},    // 1.4 times
        {UnitTier::Normal, UnitTier::Cosmic, 100, 60},     // 0.6 times
        {UnitTier::Unique, UnitTier::Unique, 77, 77},
        {UnitTier::Legend, UnitTier::Normal, 57, 75},      // 57 x 1.32 = 75.24
        {UnitTier::Normal, UnitTier::Legend, 1000, 680},   // 1000 x 0.68, which double precision makes 679
        {UnitTier::Normal, UnitTier::Normal, 0, 0},
        {UnitTier::Cosmic, UnitTier::Normal, INT32_MAX, INT32_MAX},  // held within int32
    };
    for (const Case& c : cases) {
        const int32_t t = tierStep(c.attacker, c.hit);
        EXPECT_EQ(t, 8 * (static_cast<int32_t>(c.attacker) - static_cast<int32_t>(c.hit)));
        EXPECT_EQ(tierDamage(c.d, t), c.dealt) << c.d << " at " << t;
    }
}

// The rolls: a lane critical on 4 of 100 draws, the status kept with (t + 51) %, the fixed
// target's extra 0..14 %, and the flinch against the poise.
TEST(UnitDamageRulesTest, TheRollsKeepTheirOdds) {
    EXPECT_EQ(countOf100(isLaneCritical), 4);
    struct Keep {
        int32_t t;
        int kept;
    };
    // t is the percentage that tierStep returns: four tiers up is 32 and keeps the status on 83
    // draws, five tiers down is -40 and still keeps it on 11.
    for (const Keep k : {Keep{0, 51}, Keep{32, 83}, Keep{40, 91}, Keep{-40, 11}}) {
        EXPECT_EQ(countOf100([&](uint32_t r) { return keepsStatus(r, k.t); }), k.kept) << k.t;
    }
    struct Poise {
        int32_t poise;
        bool isParty;
        bool kept;
        bool duelBusy;
        int flinches;
    };
    // For an enemy unit, 99 less the poise is the number of draws that flinch: 95 leaves 4, 50
    // leaves 49. On the player's side a poise of 95 leaves none. A kept status or a busy duel sets
    // the poise aside, and the unit flinches on the whole 100.
    const Poise poises[] = {
        {95, true, false, false, 0},  {95, false, false, false, 4}, {0, false, false, false, 99},
        {50, false, false, false, 49}, {95, true, true, false, 100}, {95, true, false, true, 100},
    };
    for (const Poise& p : poises) {
        const int32_t chance = noFlinchChance(p.poise, p.isParty, p.kept, p.duelBusy);
        EXPECT_EQ(countOf100([&](uint32_t r) { return flinches(r, chance); }), p.flinches) << p.poise;
    }
}

// Fractions are dropped, not rounded: 7 with 14 percent more is 7.98 and stays 7. The duel's
// instant kill takes a quarter of the HP plus the draw's share of another quarter, so 0.999 on 100
// gives 25 + 24.975, cut to 49.
TEST(UnitDamageRulesTest, DamageRulesOfTheHitUnitAndTheAttacker) {
    EXPECT_EQ(galactausDamage(100, 3), 160);
    EXPECT_EQ(galactausDamage(100, 0), 100);
    EXPECT_EQ(galactausDamage(7, 1), 8);  // 8.4
    EXPECT_EQ(criticalDamage(123), 246);
    EXPECT_EQ(criticalDamage(INT32_MAX), INT32_MAX);
    EXPECT_EQ(fixedTargetDamage(100, 0), 100);
    EXPECT_EQ(fixedTargetDamage(100, 14), 114);
    EXPECT_EQ(fixedTargetDamage(7, 14), 7);
    EXPECT_EQ(duelInstantKillDamage(100, 0.0f), 25);
    EXPECT_EQ(duelInstantKillDamage(100, 0.999f), 49);
    EXPECT_EQ(duelInstantKillDamage(INT32_MAX, 0.999f), 1073204958) << "in range at the largest HP";
    const int32_t scores[] = {100, 150, 200, 250, 300, 350};
    for (int32_t tier = 0; tier <= 5; ++tier) EXPECT_EQ(fallenScore(static_cast<UnitTier>(tier)), scores[tier]);
}

// A huge attack from a save or a peer, or a grown duel multiplier, never overflows.
TEST(UnitDamageRulesTest, TheScaledAttackSaturates) {
    // Turning a float outside the int32 range, or NaN, into an integer is undefined in C++, so the
    // product has to be bounded before the conversion. NaN has no nearest limit and counts as 0.
    EXPECT_EQ(scaledAttack(100, 0.5f), 50);
    EXPECT_EQ(scaledAttack(35, 2.0f), 70);
    EXPECT_EQ(scaledAttack(INT32_MAX, 2.0f), INT32_MAX);
    EXPECT_EQ(scaledAttack(INT32_MIN, 2.0f), INT32_MIN);
    EXPECT_EQ(scaledAttack(1000, 1e30f), INT32_MAX);
    EXPECT_EQ(scaledAttack(1000, std::nanf("")), 0);
}

// The fill slides toward the HP: a hit of 100 on 1000 takes eight frames, of 200 twelve.
TEST(UnitDamageRulesTest, TheHpBarSlidesInShrinkingSteps) {
    struct Case {
        int32_t hit;
        std::vector<int32_t> steps;
    };
    // The step depends on the gap left. On the way to 900, gaps of 100 and 60 shrink by 40, those
    // of 20, 15 and 10 by 5, those of 5 and 3 by 2, and the last 1 by 1. Gaps of 40 and 30, met on
    // the way to 800, take 10.
    const Case cases[] = {{100, {40, 40, 5, 5, 5, 2, 2, 1}}, {200, {40, 40, 40, 40, 10, 10, 5, 5, 5, 2, 2, 1}}};
    for (const Case& c : cases) {
        int32_t shown = 1000;
        std::vector<int32_t> steps;
        // Ends only on an exact hit, so a step must never be larger than the gap left.
        while (shown != 1000 - c.hit) {
            const int32_t next = bar_rules::slideToward(shown, 1000 - c.hit);
            steps.push_back(shown - next);
            shown = next;
        }
        EXPECT_EQ(steps, c.steps);
    }
    EXPECT_EQ(bar_rules::slideToward(10, 60), 50) << "healing slides up";
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(1000, 1000, 0.5f), 40.0f) << "80 x s when full";
    // The fill moves in coarse steps and rounds down: 525 of 1000 would be 42 of 80 and is held at
    // 40.
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(525, 1000, 1.0f), 40.0f) << "21 cells show as 20";
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(1, 1000, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(5000, 1000, 1.0f), 80.0f) << "never wider than full";
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(50, 0, 1.0f), 0.0f) << "no maximum: an empty bar";
    EXPECT_FLOAT_EQ(bar_rules::fillScaleX(50, -5, 1.0f), 0.0f);
}

}  // namespace
