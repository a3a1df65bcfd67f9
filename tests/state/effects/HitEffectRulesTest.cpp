/*
 * Checks the rules of the hit effects as plain functions, without a scene: which hits are skipped
 * on a crowded field, which picture and scale an effect takes, how a spark grows and turns, and
 * how a damage number looks and is spelled. Most tests hand the uniform rolls in as arguments, so
 * their tables hold exact results. Where the shared random source is drawn from, it is seeded
 * first, which keeps those results repeatable.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "state/effects/DamageNumberRules.h"
#include "state/effects/DigitAtlasText.h"
#include "state/effects/HitEffectRules.h"

namespace {

struct ThinningCase {
    HitEffect effect;
    int32_t units;
    int skippedOutOf;  // residues r mod m that skip
    int modulus;
};

// Exact: every residue of r mod m once.
TEST(HitEffectThinningTest, SkippedShareOverUnitCounts) {
    // The skipped residues are the units beyond a bound, held between 0 and the modulus: 10 of 40
    // for the normal spark, 15 of 30 for the critical, 10 of 30 for the streak burst. A normal
    // spark at 30 units thus skips 30 - 10 = 20 of 40. The rows sit on both sides of each bound
    // and of the point where everything is skipped.
    const ThinningCase cases[] = {
        {HitEffect::NormalSpark, 0, 0, 40},    {HitEffect::NormalSpark, 10, 0, 40},
        {HitEffect::NormalSpark, 11, 1, 40},   {HitEffect::NormalSpark, 30, 20, 40},
        {HitEffect::NormalSpark, 49, 39, 40},  {HitEffect::NormalSpark, 50, 40, 40},
        {HitEffect::NormalSpark, 200, 40, 40}, {HitEffect::Critical, 0, 0, 30},
        {HitEffect::Critical, 15, 0, 30},      {HitEffect::Critical, 16, 1, 30},
        {HitEffect::Critical, 30, 15, 30},     {HitEffect::Critical, 44, 29, 30},
        {HitEffect::Critical, 45, 30, 30},     {HitEffect::StreakBurst, 10, 0, 30},
        {HitEffect::StreakBurst, 11, 1, 30},   {HitEffect::StreakBurst, 30, 20, 30},
        {HitEffect::StreakBurst, 39, 29, 30},  {HitEffect::StreakBurst, 40, 30, 30},
    };
    for (const ThinningCase& c : cases) {
        int skipped = 0;
        for (uint32_t r = 0; r < static_cast<uint32_t>(c.modulus); ++r) {
            // The same residue from the top of the unsigned range behaves alike.
            const uint32_t high = UINT32_MAX - (UINT32_MAX % c.modulus) - c.modulus + r;
            // For modulus 40 the high draw is 4294967240 + r, which has remainder r and cannot
            // overflow. Read as a signed number it would be negative and leave a different
            // remainder, so this holds the rule to unsigned arithmetic.
            EXPECT_EQ(isHitEffectThinned(c.effect, r, c.units), isHitEffectThinned(c.effect, high, c.units));
            skipped += isHitEffectThinned(c.effect, r, c.units);
        }
        EXPECT_EQ(skipped, c.skippedOutOf) << static_cast<int>(c.effect) << " at " << c.units << " units";
    }
}

// Ties the drawing function to the exact shares above: 30 units give 20/40 for the normal spark,
// 15/30 for the critical and 20/30 for the streak burst.
TEST(HitEffectThinningTest, SeededDrawsFollowTheShares) {
    struct Case {
        HitEffect effect;
        int32_t units;
        double share;
    };
    const Case cases[] = {
        {HitEffect::NormalSpark, 0, 0.0},        {HitEffect::NormalSpark, 30, 0.5},
        {HitEffect::Critical, 30, 0.5},          {HitEffect::StreakBurst, 30, 2.0 / 3.0},
        {HitEffect::NormalSpark, 50, 1.0},       {HitEffect::Critical, 45, 1.0},
    };
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        // Seeding inside the loop keeps each case independent of how many draws the earlier ones
        // used, so rows can be added or moved freely.
        eng::Random::instance().seed(1234);
        int skipped = 0;
        for (int i = 0; i < kDraws; ++i) skipped += drawHitEffectThinned(c.effect, c.units);
        // At a share of one half, 20000 draws have a standard deviation of about 0.0035, so 0.015
        // leaves roughly four of them as margin.
        EXPECT_NEAR(static_cast<double>(skipped) / kDraws, c.share, 0.015) << c.units;
    }
}

TEST(HitEffectThinningTest, CountIsComparedUnsigned) {
    // A negative count reads as a huge unsigned one: every draw skips, as the game always did.
    EXPECT_TRUE(isHitEffectThinned(HitEffect::NormalSpark, 0, -1));
    // INT32_MIN converts to 2147483648, far past the 45 units from which every critical is
    // skipped.
    EXPECT_TRUE(isHitEffectThinned(HitEffect::Critical, 29, INT32_MIN));
}

TEST(EffectPictureTest, RollAndScreenPickThePicture) {
    struct Case {
        EffectArt art;
        bool wide;
        float u;
        const char* file;
        float scale;  // at s = 0.5
    };
    // The roll splits at 0.5, and 0.5 itself belongs to the upper half, hence the rows at 0.49 and
    // 0.5. With s = 0.5, the -ipadhd pictures are drawn at s and the -hd ones at 2s. The
    // lower-half pictures do not follow the screen this way: dameff_03 stays at s on both kinds,
    // and critical_02 is at 2s even on a wide one.
    const Case cases[] = {
        {EffectArt::NormalSpark, true, 0.49f, "Effect/dameff_03.png", 0.5f},
        {EffectArt::NormalSpark, false, 0.0f, "Effect/dameff_03.png", 0.5f},
        {EffectArt::NormalSpark, true, 0.5f, "Effect/dameff_nor-ipadhd.png", 0.5f},
        {EffectArt::NormalSpark, false, 0.99f, "Effect/dameff_nor-hd.png", 1.0f},
        {EffectArt::CriticalStreak, true, 0.2f, "Effect/critical_02.png", 1.0f},
        {EffectArt::CriticalStreak, true, 0.7f, "Effect/critical-ipadhd.png", 0.5f},
        {EffectArt::CriticalStreak, false, 0.7f, "Effect/critical-hd.png", 1.0f},
        {EffectArt::CriticalBanner, true, 0.0f, "Effect/criticalmsg-ipadhd.png", 0.5f},
        {EffectArt::CriticalBanner, false, 0.0f, "Effect/criticalmsg-hd.png", 1.0f},
    };
    for (const Case& c : cases) {
        const EffectPicture p = pickEffectPicture(c.art, c.wide, 0.5f, c.u);
        // Compares the text; EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(p.file, c.file);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.file;
    }
}

struct SparkCase {
    SparkRow row;
    float pictureScale;
    float strength;
    SparkDraws u;
    float initX, initY, targetX, targetY;
};

TEST(SparkPlanTest, TargetScalesGrowWithStrengthAndNeverFallBelowTheFloor) {
    // Every target is a base value plus 0.2 x (strength - 1), then raised to at least 1.1 times
    // the initial scale. For the first row, strength 2 turns 1.2 into 1.4; for the last one,
    // strength 0 turns 3.4 into 3.2. The angle and rotation rolls stay 0 because no scale depends
    // on them here.
    const SparkCase cases[] = {
        // m = 1.5: (0.5 + 0.6 x 0.5) m = 1.2; (0.7 + 0) m = 1.05 is raised to 1.1 x 1.5.
        {SparkRow::NormalSpark1, 1.0f, 1.0f, {0, 0, 0.5f, 0.0f}, 0.45f, 1.5f, 1.2f, 1.65f},
        {SparkRow::NormalSpark1, 1.0f, 2.0f, {0, 0, 0.5f, 1.0f}, 0.45f, 1.5f, 1.4f, 2.45f},
        // 0.8 x 1.5 + 0.8 = 2.0 and 0.6 x 1.5 + 0.6 = 1.5.
        {SparkRow::NormalSpark2, 1.0f, 1.0f, {0, 0, 1.0f, 1.0f}, 1.5f, 0.9f, 2.0f, 1.5f},
        {SparkRow::NormalSpark2, 1.0f, 2.0f, {0, 0, 1.0f, 1.0f}, 1.5f, 0.9f, 2.2f, 1.7f},
        // With u 0 the targets 0.15 and 1.0: x keeps 0.15 (above 0.11), y is raised to 1.1.
        {SparkRow::Streak1, 1.0f, 1.0f, {0, 0, 0.0f, 0.0f}, 0.1f, 1.0f, 0.15f, 1.1f},
        {SparkRow::Streak1, 1.0f, 2.0f, {0, 0, 0.0f, 0.0f}, 0.1f, 1.0f, 0.35f, 1.2f},
        // m = 2: 2.9 x 0.5 x 2 + 0.5 = 3.4; 0.3 is raised to 1.1 x 1.2.
        {SparkRow::Streak2, 2.0f, 1.0f, {0, 0, 0.5f, 0.0f}, 2.0f, 1.2f, 3.4f, 1.32f},
        // A weak hit shrinks the target, and the floor holds it.
        {SparkRow::Streak2, 2.0f, 0.0f, {0, 0, 0.5f, 0.0f}, 2.0f, 1.2f, 3.2f, 1.32f},
    };
    for (const SparkCase& c : cases) {
        const SparkPlan p = makeSparkPlan(c.row, c.pictureScale, c.strength, c.u);
        const int row = static_cast<int>(c.row);
        EXPECT_FLOAT_EQ(p.initScaleX, c.initX) << row;
        EXPECT_FLOAT_EQ(p.initScaleY, c.initY) << row;
        EXPECT_FLOAT_EQ(p.targetScaleX, c.targetX) << row << " strength " << c.strength;
        EXPECT_FLOAT_EQ(p.targetScaleY, c.targetY) << row << " strength " << c.strength;
    }
}

TEST(SparkPlanTest, AnglesAndTimingsOfEachRow) {
    // All rolls are 0.5, so the angles are the middles of their ranges. The whole spark lasts
    // delay + a + b, for example 0.1 + 0.25 + 0.5 = 0.85 s for the second normal spark, and in
    // every row the rotation of the second phase ends before that phase does.
    struct Case {
        SparkRow row;
        float startAngle, rotation;  // at u = 0.5
        bool flipped;
        float delay, a, b, bRotate, k;  // at picture scale 2
    };
    const Case cases[] = {
        {SparkRow::NormalSpark1, 180.f, 40.f, false, 0.0f, 0.2f, 0.45f, 0.225f, 1.2f},
        {SparkRow::NormalSpark2, 0.f, -15.f, true, 0.1f, 0.25f, 0.5f, 1.f / 3.f, 1.2f},
        {SparkRow::Streak1, 180.f, 40.f, false, 0.0f, 0.2f, 0.4f, 0.32f, 1.2f},
        {SparkRow::Streak2, 0.f, -15.f, true, 0.1f, 0.1f, 0.4f, 0.32f, 2.4f},
    };
    for (const Case& c : cases) {
        const SparkPlan p = makeSparkPlan(c.row, 2.0f, 1.0f, {0.5f, 0.5f, 0.5f, 0.5f});
        const int row = static_cast<int>(c.row);
        EXPECT_FLOAT_EQ(p.startAngle, c.startAngle) << row;
        EXPECT_FLOAT_EQ(p.rotation, c.rotation) << row;
        EXPECT_EQ(p.flippedX, c.flipped) << row;
        EXPECT_FLOAT_EQ(p.delay, c.delay) << row;
        EXPECT_FLOAT_EQ(p.timeA, c.a) << row;
        EXPECT_FLOAT_EQ(p.timeB, c.b) << row;
        EXPECT_FLOAT_EQ(p.rotateTimeB, c.bRotate) << row;
        EXPECT_FLOAT_EQ(p.scaleByB, c.k) << row;
    }
}

// The range is half open, so 1.0 must not occur. The two angles differing shows that one roll is
// not reused for both; the fixed seed keeps that from failing by chance.
TEST(SparkPlanTest, DrawsAreFreshUniformValues) {
    eng::Random::instance().seed(7);
    const SparkDraws a = SparkDraws::draw();
    for (float u : {a.angle, a.rotation, a.targetX, a.targetY}) {
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
    EXPECT_NE(a.angle, a.rotation);
}

TEST(CriticalBannerTest, ScaleFollowsPictureAndStrength) {
    // The scale is 1.5 x picture scale + 0.2 x (strength - 1), so the second line gives 3.0 + 0.2
    // = 3.2.
    EXPECT_FLOAT_EQ(criticalBannerScale(1.0f, 1.0f), 1.5f);
    EXPECT_FLOAT_EQ(criticalBannerScale(2.0f, 2.0f), 3.2f);
    // The banner lies one step above its sparks in both placements; behind means negative orders
    // for both.
    EXPECT_EQ(hit_effect::zOrder(false), 1707);
    EXPECT_EQ(hit_effect::zOrder(true), -100);
    EXPECT_EQ(hit_effect::bannerZOrder(false), 1708);
    EXPECT_EQ(hit_effect::bannerZOrder(true), -99);
}

TEST(DamageNumberTest, FontByOwnerAndScreenTimingsByMode) {
    struct Case {
        bool isParty, wide;
        int32_t btType;
        const char* atlas;
        int cellW, cellH;
        float scale, jump, fade;  // at s = 0.5
    };
    // Mode 2 has the slow timings, 0.4 and 1.6 s, while modes 1 and 3 share the quick ones. Cell
    // size and scale balance out: 64 x 0.5 and 32 x 1.0 both draw a digit 32 wide, so changing one
    // without the other alters the size on one kind of screen.
    const Case cases[] = {
        {true, true, 1, "UI/ImgFont/damageFont_b-ipadhd.png", 64, 80, 0.5f, 0.2f, 0.4f},
        {true, false, 1, "UI/ImgFont/damageFont_b-hd.png", 32, 40, 1.0f, 0.2f, 0.4f},
        {false, true, 1, "UI/ImgFont/damageFont-ipadhd.png", 64, 80, 0.5f, 0.2f, 0.4f},
        {false, false, 3, "UI/ImgFont/damageFont-hd.png", 32, 40, 1.0f, 0.2f, 0.4f},
        {true, true, 2, "UI/ImgFont/damageFont_b-ipadhd.png", 64, 80, 0.5f, 0.4f, 1.6f},
        {false, false, 2, "UI/ImgFont/damageFont-hd.png", 32, 40, 1.0f, 0.4f, 1.6f},
    };
    for (const Case& c : cases) {
        const DamageNumberStyle st = DamageNumberStyle::of(c.isParty, c.wide, 0.5f, c.btType);
        // Must be fatal, because the next line dereferences the pointer.
        ASSERT_NE(st.atlas, nullptr);
        EXPECT_EQ(*st.atlas, c.atlas);
        EXPECT_EQ(st.cellWidth, c.cellW);
        EXPECT_EQ(st.cellHeight, c.cellH);
        EXPECT_FLOAT_EQ(st.scale, c.scale) << c.atlas;
        EXPECT_FLOAT_EQ(st.jumpTime, c.jump) << c.btType;
        EXPECT_FLOAT_EQ(st.fadeTime, c.fade) << c.btType;
    }
    // The two ends of the roll: 64 x s = 32 at 0, and 2.5 times that, 80, at 1.
    EXPECT_FLOAT_EQ(DamageNumberStyle::jumpHeight(0.5f, 0.0f), 32.0f);
    EXPECT_FLOAT_EQ(DamageNumberStyle::jumpHeight(0.5f, 1.0f), 80.0f);
}

TEST(DigitAtlasTextTest, OnlyDigitsEverReachTheAtlas) {
    EXPECT_EQ(digitAtlasText(0), "0");
    EXPECT_EQ(digitAtlasText(1234), "1234");
    EXPECT_EQ(digitAtlasText(INT32_MAX), "2147483647");
    // Widened before the multiplication, which would overflow in 32 bits; the result shows that
    // the text is made from all 64 bits.
    EXPECT_EQ(digitAtlasText(int64_t{INT32_MAX} * 3), "6442450941");
    EXPECT_EQ(digitAtlasText(-1), "0");
    // The lowest value has no positive counterpart, so a rule that negated its input would
    // overflow here; negative input gives 0 instead.
    EXPECT_EQ(digitAtlasText(INT64_MIN), "0");
}

}  // namespace
