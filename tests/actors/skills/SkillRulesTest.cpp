/*
 * Pins the skill arithmetic to exact numbers, with no scene, field or unit built. Each random roll
 * is passed in as an argument, so the edge of a chance is tested directly instead of being
 * estimated over many uses, as the effect and area tests have to do. Most tests walk a table of
 * inputs and expected results or check single calls on both sides of a limit. The last one asks
 * the skill table for an effect by type, inside and outside its range. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTable.h"

namespace {

using namespace skill_rules;

// The first case meets every condition and each of the next five breaks exactly one, so a failure
// points at the condition that changed. Both comparisons are strict: a roll of 50 against 50 %
// does not pass, and a crowd value of 21 is not exceeded by 21 units. The last case shows that 0 %
// never passes, even on a roll of 0.
TEST(SkillRulesTest, TheShoutIsLeftOutOnlyWhenEveryConditionHolds) {
    struct Case {
        bool lane;
        bool silent;
        float roll;
        int32_t sayPercent;
        bool running;
        int32_t crowd;
        int32_t onField;
        bool leftOut;
    };
    const Case cases[] = {
        {true, false, 10, 50, true, 20, 21, true},   {false, false, 10, 50, true, 20, 21, false},
        {true, true, 10, 50, true, 20, 21, false},   {true, false, 50, 50, true, 20, 21, false},
        {true, false, 10, 50, false, 20, 21, false}, {true, false, 10, 50, true, 21, 21, false},
        {true, false, 0, 0, true, 10, 40, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isShoutLeftOut(c.lane, c.silent, c.roll, c.sayPercent, c.running, c.crowd, c.onField), c.leftOut)
            << c.lane << c.silent << c.roll << c.sayPercent << c.running << c.crowd << c.onField;
    }
    // The crowd roll runs from 10 to 39: 40 units always crowd a passing shout out, 10 never.
    for (int32_t crowd = 10; crowd < 40; ++crowd) {
        EXPECT_TRUE(isShoutLeftOut(true, false, 0, 1, true, crowd, 40));
        EXPECT_FALSE(isShoutLeftOut(true, false, 0, 1, true, crowd, 10));
    }
}

// The bonus is level - 1 up to level 19 for bread and level 9 for meat. It then jumps, to 21 at
// level 20 and 11 at level 10, and grows more slowly: bread at level 25 gives 22, not 24. A type
// that produces nothing gets 0 at a high level too.
TEST(SkillRulesTest, ProducedFoodCarriesALevelBonus) {
    struct Case {
        UnitSkType type;
        int32_t level;
        int32_t bonus;
    };
    const Case cases[] = {
        {UnitSkType::ProduceBread, 1, 0},  {UnitSkType::ProduceBread, 19, 18}, {UnitSkType::ProduceBread, 20, 21},
        {UnitSkType::ProduceBread, 25, 22}, {UnitSkType::ProduceMeat, 1, 0},   {UnitSkType::ProduceMeat, 9, 8},
        {UnitSkType::ProduceMeat, 10, 11}, {UnitSkType::ProduceMeat, 25, 14},  {UnitSkType::SelfHeal, 25, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(productionBonus(c.type, c.level), c.bonus) << c.level;
}

TEST(SkillRulesTest, HealsAndStatChanges) {
    EXPECT_EQ(selfHealAmount(95, 100), 5);
    EXPECT_EQ(selfHealAmount(50, 100), 10);
    EXPECT_EQ(selfHealAmount(100, 100), 0);
    EXPECT_EQ(selfHealAmount(10, 9), 0) << "never negative";
    EXPECT_EQ(groupHealedHP(50, 100), 70);
    EXPECT_EQ(groupHealedHP(90, 100), 100);
    // A fifth of 7 is 1.4, cut to 1, so 1 HP becomes 2.
    EXPECT_EQ(groupHealedHP(1, 7), 2);
    // Adding the fifth in 32 bits would overflow here, so the sum has to be capped without
    // wrapping first.
    EXPECT_EQ(groupHealedHP(std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(scaledStat(100, 1.2), 120);
    EXPECT_EQ(scaledStat(9, 0.7), 6);
    EXPECT_EQ(scaledStat(2000000000, 1.2), std::numeric_limits<int32_t>::max()) << "a buff never wraps";
}

// Two levels of advantage give 10, and 29 levels stop at the cap of 50; an equal or lower level
// gives nothing.
TEST(SkillRulesTest, ResistsAndChances) {
    EXPECT_EQ(levelResist(10, 10), 0);
    EXPECT_EQ(levelResist(5, 10), 0);
    EXPECT_EQ(levelResist(12, 10), 10);
    EXPECT_EQ(levelResist(30, 1), 50);
    // This difference does not fit in 32 bits, so it must be taken in a wider type before the cap
    // applies.
    EXPECT_EQ(levelResist(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()), 50);
    // Tier chances are not clamped to 0..100: a large tier gap may give 110 or -20.
    EXPECT_EQ(tierChance(UnitTier::Legend, UnitTier::Normal, kStoneBase), 110);
    EXPECT_EQ(tierChance(UnitTier::Normal, UnitTier::Cosmic, kFreezeBase), -20);
    EXPECT_EQ(tierChance(UnitTier::Rare, UnitTier::Unique, kBlastKillBase), 90);

    EXPECT_EQ(blastReach(UnitSkType::BlastSmall), 1);
    EXPECT_EQ(blastReach(UnitSkType::BlastWide), 2);
    EXPECT_EQ(blastResist(UnitSkType::BlastSmall, UnitTier::Legend), 55);
    EXPECT_EQ(blastResist(UnitSkType::BlastWide, UnitTier::Cosmic), 35);
    EXPECT_EQ(blastResist(UnitSkType::BlastSmall, UnitTier::Unique), 0);
    EXPECT_TRUE(resistsEat(UnitTier::Cosmic, 49.9f));
    EXPECT_FALSE(resistsEat(UnitTier::Cosmic, 50));
    // Even the lowest roll does not resist, so this tier has no chance at all.
    EXPECT_FALSE(resistsEat(UnitTier::Unique, 0));
}

// The foot press crushes a target shorter than 0.8 x the caster, by tier; never a Cosmic one.
TEST(SkillRulesTest, TheFootPressCrushesShortTargetsByTier) {
    struct Case {
        UnitTier tier;
        float below;  // crushed for rolls below this, not from it on
    };
    const Case cases[] = {{UnitTier::Normal, 100}, {UnitTier::Special, 100}, {UnitTier::Rare, 80},
                          {UnitTier::Unique, 50},  {UnitTier::Legend, 35},   {UnitTier::Cosmic, 0}};
    for (const Case& c : cases) {
        // For Cosmic the limit is 0 and no roll lies below it, so only the failing side is
        // checked; a limit of 100 likewise has only the crushing side.
        if (c.below > 0) {
            EXPECT_TRUE(isCrushed(79, 100, c.tier, c.below - 0.01f));
        }
        if (c.below < 100) {
            EXPECT_FALSE(isCrushed(79, 100, c.tier, c.below));
        }
        // Roll 0 is the most favourable one, so for the tiers that can be crushed the height alone
        // decides here.
        EXPECT_FALSE(isCrushed(80, 100, c.tier, 0)) << "at 0.8 x the caster's height";
    }
}

// The earthquake reaches 4 steps; the stone gaze its row, from its column up to 5 columns toward
// its own side; the freezing and every other type nobody on the lane field.
TEST(SkillRulesTest, TheLaneRangesOfTheAreaSkills) {
    struct Case {
        UnitSkType type;
        Cell caster;
        Cell target;
        bool targetIsParty;
        bool inRange;
    };
    // Earthquake steps add columns and rows: (4,2) to (6,4) is 2 + 2 = 4 and in reach, to (7,4) is
    // 5 and out. The gaze runs toward lower columns for an opposing target and toward higher ones
    // for a party target, so column 3 reaches 8 but not 2.
    const Case cases[] = {
        {UnitSkType::Earthquake, {4, 2}, {6, 4}, false, true},  {UnitSkType::Earthquake, {4, 2}, {7, 4}, true, false},
        {UnitSkType::Earthquake, {4, 2}, {0, 2}, true, true},   {UnitSkType::StoneGaze, {4, 2}, {4, 2}, false, true},
        {UnitSkType::StoneGaze, {4, 2}, {0, 2}, false, true},   {UnitSkType::StoneGaze, {6, 2}, {0, 2}, false, false},
        {UnitSkType::StoneGaze, {4, 2}, {5, 2}, false, false},  {UnitSkType::StoneGaze, {4, 2}, {3, 1}, false, false},
        {UnitSkType::StoneGaze, {3, 2}, {8, 2}, true, true},    {UnitSkType::StoneGaze, {3, 2}, {2, 2}, true, false},
        {UnitSkType::Freezing, {4, 2}, {4, 2}, false, false},   {UnitSkType::BeamLaser, {4, 2}, {5, 2}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInLaneSkillRange(c.type, c.caster, c.target, c.targetIsParty), c.inRange)
            << static_cast<int>(c.type) << " from " << c.caster.column << "," << c.caster.row << " to "
            << c.target.column << "," << c.target.row;
    }
}

// The distance is (480 + 320 x roll) x scale, negative for a party target: 0.999 gives 480 +
// 319.68 = 799.68. With the first argument true there is no shift at all.
TEST(SkillRulesTest, TheKickThrowsTowardTheTargetsOwnSide) {
    EXPECT_FLOAT_EQ(kickShift(false, false, 0.0f, 1.0f), 480.0f);
    EXPECT_FLOAT_EQ(kickShift(false, true, 0.999f, 1.0f), -799.68f);
    EXPECT_FLOAT_EQ(kickShift(false, false, 0.5f, 0.5f), 320.0f);
    EXPECT_FLOAT_EQ(kickShift(true, true, 0.5f, 1.0f), 0.0f);
}

// Stars stand 24 apart before scaling, so the third is at 42 and lands on 21 at scale 0.5. A
// released prisoner gets half, rounded down, but at least 10, even where that exceeds the value
// passed in.
TEST(SkillRulesTest, JailStarsAndReleasedPrisoners) {
    EXPECT_EQ(jailStarPosition(1, 1.0f), eng::Vec2(-6, -20));
    EXPECT_EQ(jailStarPosition(2, 1.0f), eng::Vec2(18, -20));
    EXPECT_EQ(jailStarPosition(3, 0.5f), eng::Vec2(21, -10));
    EXPECT_EQ(releasedHP(100), 50);
    EXPECT_EQ(releasedHP(21), 10);
    EXPECT_EQ(releasedHP(19), 10);
    EXPECT_EQ(releasedHP(1), 10);
}

TEST(SkillRulesTest, EveryTypeHasAnEffectAndOthersNone) {
    for (int32_t t = 0; t < static_cast<int32_t>(kSkillTypeCount); ++t) {
        EXPECT_NE(skillEffectOf(static_cast<UnitSkType>(t)), nullptr) << t;
    }
    // Values just past either end fall back to the effect of None, so a caller gets an effect to
    // run instead of a null pointer.
    EXPECT_EQ(skillEffectOf(static_cast<UnitSkType>(46)), skillEffectOf(UnitSkType::None));
    EXPECT_EQ(skillEffectOf(static_cast<UnitSkType>(-1)), skillEffectOf(UnitSkType::None));
}

}  // namespace
