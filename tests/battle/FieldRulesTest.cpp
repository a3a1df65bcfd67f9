/*
 * Checks the field's small calculations on their own: where units and drops stand on the screen,
 * how points and HP are added, which mission a unit event counts for, how a point is mirrored for
 * the peer, and which banner ends a battle. The functions work on plain values, with the screen
 * scale and the random draws passed in, so no field is needed. Tables put ordinary cases beside
 * the limits, such as int32 extremes and the screen's edges.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle/field/FieldRules.h"

namespace {

using namespace field_rules;

// Offset (1.5 x pX - 5) x 4 screen-scaled units from the tile's centre.
TEST(FieldRulesTest, FixedUnitsStandHigherFurtherRight) {
    const struct {
        int32_t pX;
        int offset;
    } cases[] = {{0, -20}, {3, -2}, {4, 4}, {8, 28}};
    // At pX 3 the offset is (4.5 - 5) x 4 = -2 and at pX 8 it is (12 - 5) x 4 = 28; half the scale
    // halves the latter to 14.
    for (const auto& c : cases) EXPECT_EQ(fixedUnitY(500, c.pX, 1.0f), 500 + c.offset) << c.pX;
    EXPECT_EQ(fixedUnitY(500, 8, 0.5f), 514);
}

TEST(FieldRulesTest, WalkersStandTwentyToSixtyEightBelowTheirTile) {
    EXPECT_EQ(walkerY(500, 0.0f, 1.0f), 480);
    EXPECT_EQ(walkerY(500, 0.5f, 1.0f), 456);
    // A draw of 0.9999 lowers the walker by 20 + 48 x 0.9999, just under 68; the further 1 in the
    // bound leaves room for rounding to a whole number.
    EXPECT_GT(walkerY(500, 0.9999f, 1.0f), 500 - 68 - 1);
    EXPECT_EQ(walkerY(500, 0.0f, 0.5f), 490);
}

TEST(FieldRulesTest, UnitMissionsByTypeAndKind) {
    const struct {
        Ach_MiType type;
        int32_t kind;
        GCCategory id;
    } missions[] = {
        {Ach_MiType::Placed, 38, 3005},      {Ach_MiType::Placed, 45, 3006},      {Ach_MiType::Placed, 13, 3007},
        {Ach_MiType::Placed, 44, 3008},      {Ach_MiType::Placed, 10, 3009},      {Ach_MiType::BroughtDown, 47, 3010},
        {Ach_MiType::BroughtDown, 35, 3011}, {Ach_MiType::BroughtDown, 41, 3012}, {Ach_MiType::BroughtDown, 31, 3013},
        {Ach_MiType::BroughtDown, 54, 3014},
    };
    for (const auto& m : missions) {
        EXPECT_EQ(unitMissionFor(m.type, static_cast<UnitKind>(m.kind)), m.id) << m.kind;
    }
    // The event type is part of the key: kind 38 counts only when placed and kind 47 only when
    // brought down. A pair without a mission gives an empty optional, not some default id.
    EXPECT_EQ(unitMissionFor(Ach_MiType::BroughtDown, static_cast<UnitKind>(38)), std::nullopt);
    EXPECT_EQ(unitMissionFor(Ach_MiType::Placed, static_cast<UnitKind>(47)), std::nullopt);
    EXPECT_EQ(unitMissionFor(Ach_MiType::Placed, UnitKind::Farmer), std::nullopt);
}

TEST(FieldRulesTest, BpStaysWithinZeroAndTheMaximum) {
    // The sum has to be formed in a wider type before it is limited, or the two INT32 rows would
    // wrap to the wrong end. A negative maximum acts as 0.
    const struct {
        int32_t bp, amount, maxBP, result;
    } cases[] = {
        {20, 5, 9999, 25},
        {9997, 5, 9999, 9999},
        {3, -10, 9999, 0},
        {INT32_MAX, INT32_MAX, 9999, 9999},
        {INT32_MIN, INT32_MIN, 9999, 0},
        {50, 5, -1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(addBP(c.bp, c.amount, c.maxBP), c.result) << c.bp << " + " << c.amount;
}

TEST(FieldRulesTest, DuelHealIsTenHpAPointPastTheMaximum) {
    EXPECT_EQ(healedHP(95, 5), 145);
    // Five points are worth 50 HP, which would pass INT32_MAX from here, so the result stops at
    // the end of the range instead of wrapping.
    EXPECT_EQ(healedHP(INT32_MAX - 5, 5), INT32_MAX);
    EXPECT_EQ(healedHP(10, INT32_MIN), INT32_MIN);
}

TEST(FieldRulesTest, DropsLandNearThePointAndStayOnScreen) {
    const eng::Vec2 a = dropLanding({500, 500}, 0.5f, 0.5f, 1920, 1.0f);
    EXPECT_FLOAT_EQ(a.x, 560);
    EXPECT_FLOAT_EQ(a.y, 416);
    // The sideways offset is 120 x 0.9 = 108, which would put x at 2008; a margin of 60 scaled
    // units holds it at 1920 - 60 = 1860, and the same margin lifts y to 60.
    const eng::Vec2 edge = dropLanding({1900, 20}, 0.9f, 0.9f, 1920, 1.0f);
    EXPECT_FLOAT_EQ(edge.x, 1860);
    EXPECT_FLOAT_EQ(edge.y, 60);
    const eng::Vec2 half = dropLanding({950, 10}, -1.0f, 0.0f, 960, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 890);
    EXPECT_FLOAT_EQ(half.y, 30);
}

// About the grid's middle: tile (0, 0) at (540, 800), tile (8, 0) at (1260, 800).
TEST(FieldRulesTest, PointsAreMirroredForThePeerInScreenFreeUnits) {
    const eng::Vec2 first(540, 800), last(1260, 800);
    EXPECT_EQ(mirrorForPeer({540, 800}, first, last, 1.0f), eng::Vec2(1260, 800));
    // The x is cut to a whole number before mirroring: 540 + 1260 - 700 = 1100, where 700.7 would
    // give 1099.3.
    EXPECT_EQ(mirrorForPeer({700.7f, 750}, first, last, 1.0f), eng::Vec2(1100, 750));
    EXPECT_EQ(mirrorForPeer({370, 400}, {270, 400}, {630, 400}, 0.5f), eng::Vec2(1060, 800));
}

TEST(FieldRulesTest, ResultBannerByModeResultAndMission) {
    // In versus the result type alone decides and the mission fields are ignored. Otherwise
    // missionOK decides and the result type is ignored; a failure shows "mfail" with a mission
    // number and "defeat" with 0.
    const struct {
        bool isVS;
        VsResultType result;
        int32_t mission;
        bool missionOK;
        std::string animation;
        const char* sound;
    } cases[] = {
        {true, VsResultType::Win, 0, false, "victory", "Sound/victory_01.m4a"},
        {true, VsResultType::Draw, 0, false, "draw", "Sound/eff_dung1.mp3"},
        {true, VsResultType::Lose, 2, true, "defeat", "Sound/eff_herodead.mp3"},
        {true, VsResultType::ByScore, 0, true, "victory", nullptr},
        {false, VsResultType::Lose, 1, true, "victory", "Sound/victory_01.m4a"},
        {false, VsResultType::Win, 1, false, "mfail", "Sound/eff_herodead.mp3"},
        {false, VsResultType::ByScore, 0, true, "victory", "Sound/victory_01.m4a"},
        {false, VsResultType::ByScore, 0, false, "defeat", "Sound/eff_herodead.mp3"},
    };
    for (const auto& c : cases) {
        const ResultBanner banner = resultBannerFor(c.isVS, c.result, c.mission, c.missionOK);
        EXPECT_EQ(banner.animation, c.animation);
        // Compares the text rather than the pointers, and accepts a null sound only where the
        // table also has null.
        EXPECT_STREQ(banner.sound, c.sound) << c.animation;
    }
}

}  // namespace
