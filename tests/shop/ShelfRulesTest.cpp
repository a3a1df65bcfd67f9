/*
 * Checks the arithmetic behind the shop's row of tiles: placing them, sorting finger moves,
 * coasting and hit testing. The functions work on plain values, so no scene or fixture is needed.
 * Lengths are stated for scale 1 and shrink with the scale argument. A layout and a scroll extent
 * give the limits, and frameStep takes a scroll state with such limits and returns the next state.
 */
#include "shop/shelf/ShelfRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace shelf_rules;

TEST(ShelfRulesTest, RowPlacesTilesAndScrollsBetweenItsLimits) {
    EXPECT_EQ(tilePosition(0, 1, 1080), eng::Vec2(360, 500));
    // x is (360 + 2 * 560) * 0.5 = 740; y is half the height less 40 at scale 1, here 360 - 20 =
    // 340.
    EXPECT_EQ(tilePosition(2, 0.5f, 720), eng::Vec2(740, 340));
    EXPECT_EQ(scrollExtentOf(10, 1), 5040);
    // Five gaps of 560 at two thirds make 1866.67, cut to a whole 1866.
    EXPECT_EQ(scrollExtentOf(6, 2.0f / 3), 1866);
    EXPECT_EQ(scrollExtentOf(1, 1), 0);
    EXPECT_EQ(scrollExtentOf(0, 1), 0);
    // The last tile's centre stops 360 s from the right edge, as the first stands from the left.
    const Limits limits = limitsOf(layoutOf(0), scrollExtentOf(10, 1), 1920, 1);
    EXPECT_FLOAT_EQ(limits.lo, 1920 - 5040 - 720);
    EXPECT_FLOAT_EQ(limits.lo + 360 + 9 * 560, 1920 - 360);
    EXPECT_FLOAT_EQ(limits.hi, 0);
    const Layout narrow = layoutOf(1);
    EXPECT_EQ(narrow.endMargin, 164);
    EXPECT_FLOAT_EQ(limitsOf(narrow, 0, 1920, 1).hi, -64);
}

TEST(ShelfRulesTest, SpeedLosesAThirdAboveFortyThenOneAFrame) {
    const Limits wide{-100000, 100000};
    Scroll scroll{0, 100};
    std::vector<int32_t> speeds;
    for (int i = 0; i < 5; ++i) {
        scroll = frameStep(scroll, 5040, wide, 1);
        speeds.push_back(scroll.speed);
    }
    // The third is a whole-number division: 100 - 33 = 67, 67 - 22 = 45, 45 - 15 = 30. As 30 is
    // not above 40, it loses just 1.
    EXPECT_EQ(speeds, (std::vector<int32_t>{67, 45, 30, 29, 28}));
    // The row moves by the old speed before it slows, so 100 counts and the final 28 does not yet.
    EXPECT_FLOAT_EQ(scroll.x, 100 + 67 + 45 + 30 + 29);
    // Leftwards the same, truncating toward zero; the speed comes to rest at 0.
    EXPECT_EQ(frameStep({0, -100}, 5040, wide, 1).speed, -67);
    Scroll slow{0, 2};
    slow = frameStep(frameStep(slow, 5040, wide, 1), 5040, wide, 1);
    EXPECT_EQ(slow.speed, 0);
    EXPECT_EQ(frameStep(slow, 5040, wide, 1).x, slow.x);
}

TEST(ShelfRulesTest, OvershootIsHalvedWhileTheRowMovesAndStaysAtRest) {
    const Limits limits{-1000, 0};
    // A fling past the left limit comes back halfway each frame it still moves.
    Scroll scroll = frameStep({-990, -30}, 5040, limits, 1);
    // -990 - 30 = -1020 is 20 past the limit, and half of that is left.
    EXPECT_FLOAT_EQ(scroll.x, -1010);
    scroll = frameStep(scroll, 5040, limits, 1);
    EXPECT_FLOAT_EQ(scroll.x, -1000 + (-1010 - 29 + 1000) / 2.0f);
    // With no speed the pull back is skipped, so a row 200 past the limit stays there.
    const Scroll rest = frameStep({-1200, 0}, 5040, limits, 1);
    EXPECT_FLOAT_EQ(rest.x, -1200);
    // A row of one tile has no limits.
    EXPECT_FLOAT_EQ(frameStep({0, 50}, 0, limits, 1).x, 50);
}

TEST(ShelfRulesTest, SmallTremorKeepsTheTapAndOnlyTheBandScrolls) {
    // The tremor bound scales: 4 at scale 1, about 2.67 at two thirds, which 2.5 and 2.7 straddle.
    // A drag also needs a height within the band, whose upper edge lies between 911 and 912 of
    // 1080.
    const struct {
        eng::Vec2 d;
        float y;
        float s;
        Move expected;
    } cases[] = {
        {{3, 3}, 500, 1, Move::Tremor},      {{-3.9f, 0}, 500, 1, Move::Tremor},
        {{4, 0}, 500, 1, Move::Drag},        {{0, 12}, 500, 1, Move::Ignored},
        {{30, 0}, 100, 1, Move::Ignored},    {{30, 0}, 912, 1, Move::Ignored},
        {{30, 0}, 911, 1, Move::Drag},       {{2.5f, 0}, 300, 2.0f / 3, Move::Tremor}, {{2.7f, 0}, 300, 2.0f / 3, Move::Drag},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classifyMove(c.d, c.y, 1080, c.s), c.expected) << c.d.x << "," << c.d.y << " at y " << c.y;
    }
}

TEST(ShelfRulesTest, TileBoxReachesMoreBelowThanAbove) {
    const eng::Vec2 c(360, 500);
    // The left edge itself, 240 from the centre, counts as inside.
    EXPECT_TRUE(isInsideTile(c, {120, 500}, 1));
    EXPECT_FALSE(isInsideTile(c, {119, 500}, 1));
    // Height grows upward, so the box reaches about 451.2 down and 338.4 up; the probes stay 0.1
    // off those edges, clear of float rounding.
    EXPECT_TRUE(isInsideTile(c, {360, 500 - 451.1f}, 1));
    EXPECT_FALSE(isInsideTile(c, {360, 500 - 451.3f}, 1));
    EXPECT_TRUE(isInsideTile(c, {360, 500 + 338.3f}, 1));
    EXPECT_FALSE(isInsideTile(c, {360, 500 + 338.5f}, 1));
}

}  // namespace
