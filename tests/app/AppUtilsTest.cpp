/*
 * Checks the AppUtils functions that compute a value without building any node: prices, gains,
 * colours, touch boxes and counting steps. Most tests run a table of inputs against fixed results,
 * and the extreme inputs pin down where a result is clamped rather than left to overflow. Where a
 * bad value has to be reported, a local log capture counts or searches the lines written while it
 * is alive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "app/AppUtils.h"
#include "engine/LogCapture.h"

namespace {

TEST(AppUtils, IntToString) {
    EXPECT_EQ(AppUtils::intToString(0), "0");
    EXPECT_EQ(AppUtils::intToString(-1234), "-1234");
    EXPECT_EQ(AppUtils::intToString(1000000), "1000000");
}

TEST(AppUtils, GetAttNeverBelowZeroNorWraps) {
    EXPECT_EQ(AppUtils::getAtt(5, 9), 0);
    EXPECT_EQ(AppUtils::getAtt(9, 5), 4);
    // INT_MAX + 10 does not fit an int, so the result stays at INT_MAX. The next line is the
    // opposite case, INT_MIN - 10, which ends at the floor of 0.
    EXPECT_EQ(AppUtils::getAtt(INT_MAX, -10), INT_MAX);
    EXPECT_EQ(AppUtils::getAtt(INT_MIN, 10), 0);
}

TEST(AppUtils, GetAmtPmPlusTable) {
    struct Case {
        int n;
        int gain;
    };
    // Up to 120 the gains fit 3 plus a third of the last digit, rounded down: 29 gives 3 + 9 / 3 =
    // 6 and 45 gives 3 + 5 / 3 = 4. For -7 the remainder keeps its sign, so 3 - 2 = 1. The 20 for
    // 1000 lies outside this pattern.
    const Case cases[] = {{0, 3}, {7, 5}, {9, 6}, {10, 3}, {29, 6}, {45, 4}, {50, 3}, {120, 3}, {1000, 20}, {-7, 1}};
    for (const Case& c : cases) EXPECT_EQ(AppUtils::getAmtPmPlus(c.n), c.gain) << c.n;
}

TEST(AppUtils, GetReqGoldLvUpTable) {
    struct Case {
        ItemEffType kind;
        int stat;
        int tier;
        int price;
    };
    // Health and mana share one price, as do attack and defence. 50 is the lowest price, reached
    // by a small stat as well as by zero and negative ones.
    const Case cases[] = {
        {EffMaxHp, 300, 2, 310}, {EffMaxMp, 300, 2, 310}, {EffAttack, 25, 0, 370},
        {EffDefense, 25, 0, 370}, {EffLuck, 3, 0, 50}, {EffLuck, 100, 5, 450},
        {EffAttack, 0, 0, 50},   {EffAttack, -500, 0, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppUtils::getReqGoldLvUp(c.kind, c.stat, static_cast<UnitTier>(c.tier)), c.price)
            << c.kind << " " << c.stat << " " << c.tier;
    }
}

TEST(AppUtils, GetReqGoldLvUpClampsHugePrices) {
    // INT_MAX / 2 x 3 x 10 does not fit an int: the price clamps instead of wrapping.
    const int price = AppUtils::getReqGoldLvUp(EffAttack, INT_MAX, UnitTier::Cosmic);
    // Prices are multiples of ten, so the ceiling is the largest such number an int can hold,
    // 2147483640, and not INT_MAX itself.
    EXPECT_EQ(price, INT_MAX / 10 * 10);
    EXPECT_EQ(AppUtils::getReqGoldLvUp(EffAttack, INT_MIN, UnitTier::Normal), 50);
    // The sweep starts below zero and uses a step of 37 so that the stats end in varying digits.
    // Both rules must hold for all of them: at least 50, and divisible by ten.
    for (int stat = -50; stat < 2000; stat += 37) {
        const int p = AppUtils::getReqGoldLvUp(EffLuck, stat, UnitTier::Unique);
        EXPECT_GE(p, 50);
        EXPECT_EQ(p % 10, 0);
    }
}

TEST(AppUtils, ClampToInt) {
    // Converting a double outside the int range is undefined in C++, so the limits have to be
    // applied before the cast.
    EXPECT_EQ(AppUtils::clampToInt(1e300), INT_MAX);
    EXPECT_EQ(AppUtils::clampToInt(-1e300), INT_MIN);
    // The fraction is cut towards zero, so -2.9 becomes -2 and not -3.
    EXPECT_EQ(AppUtils::clampToInt(-2.9), -2);
    // NaN compares false with both limits, so a range check alone would let it through to the
    // cast.
    EXPECT_EQ(AppUtils::clampToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(AppUtils, LerpStepsAtMostHalfway) {
    const eng::Vec2 a{0, 10};
    const eng::Vec2 b{100, -10};
    // The factor is capped at 0.5, so 2.0 lands on the midpoint (50, 0).
    EXPECT_EQ(AppUtils::Lerp(a, b, 2.0f), (eng::Vec2{50, 0}));
    EXPECT_EQ(AppUtils::Lerp(a, b, 0.25f), (eng::Vec2{25, 5}));
    // There is no lower cap: -1 steps a full length away from b, to 0 - 100 = -100 and 10 + 20 =
    // 30.
    EXPECT_EQ(AppUtils::Lerp(a, b, -1.0f), (eng::Vec2{-100, 30}));
}

TEST(AppUtils, Palettes) {
    EXPECT_EQ(AppUtils::getCoBy(CoType{2}), (eng::Color3B{247, 62, 62}));
    EXPECT_EQ(AppUtils::getCoBy(CoType{9}), (eng::Color3B{230, 54, 54}));
    // Indexes on either side of 0 to 9 fall back to colour 0.
    EXPECT_EQ(AppUtils::getCoBy(CoType{10}), (eng::Color3B{246, 244, 222}));
    EXPECT_EQ(AppUtils::getCoBy(CoType{-1}), (eng::Color3B{246, 244, 222}));
    EXPECT_EQ(AppUtils::getCoBy(static_cast<BGTimeCo>(3)), (eng::Color3B{129, 168, 248}));
    eng::LogCapture log;
    // The background palette has its own fallback, white, and logs it. The capture begins just
    // before this call, so the count covers this call alone.
    EXPECT_EQ(AppUtils::getCoBy(static_cast<BGTimeCo>(10)), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AppUtils, BoxColoursAndStain) {
    eng::Color3B header;
    eng::Color3B body;
    AppUtils::getBoxColours(BoxBlue, header, body);
    EXPECT_EQ(header, (eng::Color3B{35, 70, 105}));
    EXPECT_EQ(body, (eng::Color3B{24, 45, 66}));
    eng::LogCapture log;
    AppUtils::getBoxColours(static_cast<BoxKind>(4), header, body);
    EXPECT_EQ(header, (eng::Color3B{23, 47, 57}));
    EXPECT_EQ(body, (eng::Color3B{22, 26, 30}));
    // The line names getBoxSpr although getBoxColours was called directly. The node tests look for
    // the same text, so both must change together.
    EXPECT_TRUE(log.contains("AppUtils::getBoxSpr - 범위에러 발생 : 4"));

    EXPECT_EQ(AppUtils::getStainColour(StainBlack), (eng::Color4F{0, 0, 0, 1}));
    EXPECT_EQ(AppUtils::getStainColour(StainFlash), (eng::Color4F{80 / 255.0f, 90 / 255.0f, 1, 200 / 255.0f}));
    // An unknown stain gives opaque white.
    EXPECT_EQ(AppUtils::getStainColour(static_cast<StainStatus>(3)), (eng::Color4F{1, 1, 1, 1}));
}

TEST(AppUtils, TouchBoxUsesIntegerHalvesAndIncludesEdges) {
    const eng::Vec2 pos{100, 200};
    const eng::Size content{51.9f, 31.0f};  // truncated to 51 x 31, halves 25 and 15
    EXPECT_TRUE(AppUtils::isTouchInside(pos, content, {125, 215}));
    EXPECT_TRUE(AppUtils::isTouchInside(pos, content, {75, 185}));
    // Both points lie between the truncated and the exact box. With halves of 25.95 and 15.5 they
    // would count as inside; with 25 and 15 the box ends at x 125 and y 185.
    EXPECT_FALSE(AppUtils::isTouchInside(pos, content, {125.5f, 200}));
    EXPECT_FALSE(AppUtils::isTouchInside(pos, content, {100, 184.9f}));
}

TEST(AppUtils, CountStepSequences) {
    struct Case {
        int shown;
        int target;
        std::vector<int> steps;
    };
    // The gap is measured anew at each step, so steps shrink on the way: towards 1000 they are
    // 250, 187, 140, 105 and 79. At the target the value stays put.
    const Case cases[] = {
        {0, 5, {1, 2, 3, 4, 5}},
        {0, 50, {6}},
        {500, 0, {375}},
        {0, 1000, {250, 437, 577, 682, 761}},
        {5, 5, {5}},
    };
    for (const Case& c : cases) {
        int shown = c.shown;
        for (int expected : c.steps) {
            shown = AppUtils::countStep(shown, c.target);
            EXPECT_EQ(shown, expected) << c.shown << " -> " << c.target;
        }
    }
    // The difference of the extremes does not fit 32 bits.
    EXPECT_EQ(AppUtils::countStep(INT_MIN, INT_MAX), INT_MIN + static_cast<int>((int64_t{INT_MAX} - INT_MIN) / 4));
    int shown = -3;
    // The limit of 200 keeps the test from hanging should a step ever round down to 0 short of the
    // target.
    for (int i = 0; i < 200 && shown != 17; ++i) shown = AppUtils::countStep(shown, 17);
    EXPECT_EQ(shown, 17);
}

TEST(AppUtils, CountTextDropsSpacePlaceholders) {
    // Only a text that is exactly one space is dropped. Spaces inside "Gold " and " G" are kept.
    EXPECT_EQ(AppUtils::countText(" ", 42, " "), "42");
    EXPECT_EQ(AppUtils::countText("Gold ", 42, " G"), "Gold 42 G");
}

}  // namespace
