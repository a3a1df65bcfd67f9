#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "battle/hud/HudRules.h"

namespace {

using namespace hud_rules;

// The numbers the panel shows tick by tick until it reaches the BP.
std::vector<int32_t> rollFrom(int32_t shown, int32_t bp) {
    std::vector<int32_t> ticks;
    while (shown != bp && ticks.size() < 1000) ticks.push_back(shown = stepShownBP(shown, bp));
    return ticks;
}

TEST(HudRulesTest, ShownBPStepsByDistanceWithoutOvershooting) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> ticks;
    };
    const Case cases[] = {
        {5, 205, {105, 205}},
        {5, 150, {105, 110, 115, 120, 125, 130, 135, 137, 139, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150}},
        {20, 0, {15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},  // a summon of 20 spent it all
        {0, 100, {100}},                                       // 100 away takes one big step
        {0, 99, {10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80, 82, 84, 86, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
    };
    for (const Case& c : cases) EXPECT_EQ(rollFrom(c.from, c.to), c.ticks) << c.from << " -> " << c.to;
    EXPECT_EQ(stepShownBP(42, 42), 42);
}

TEST(HudRulesTest, ShownBPRollsAcrossTheWholeRangeWithoutOverflow) {
    EXPECT_EQ(stepShownBP(INT32_MIN, INT32_MAX), INT32_MIN + 100);
    EXPECT_EQ(stepShownBP(INT32_MAX, INT32_MIN), INT32_MAX - 100);
}

TEST(HudRulesTest, RadarBarGrowsFromTheScreenEdgeToTheFullPoint) {
    // 1920 wide: column 0 at x 540, so the bar is full at 220 and empty at 1920.
    ASSERT_EQ(radarFullX(540, 1.0f), 220);
    // 1280 wide (s = 2/3): column 0 at x 360; the full point lies 213.3 left of it.
    const float s = 1280.0f / 1920.0f;
    ASSERT_EQ(radarFullX(360, s), 146);
    struct Case {
        int32_t m, full, empty;
        float s;
        int32_t length;
    };
    const Case cases[] = {
        {1920, 220, 1920, 1.0f, 0},    {220, 220, 1920, 1.0f, 368}, {1070, 220, 1920, 1.0f, 184},
        {50, 220, 1920, 1.0f, 404},  // past the full point: no bound
        {1280, 146, 1280, s, 0},       {146, 146, 1280, s, 245},    {713, 146, 1280, s, 122},
    };
    for (const Case& c : cases) EXPECT_EQ(radarBarLength(c.m, c.full, c.empty, c.s), c.length) << c.m << " at " << c.s;
}

}  // namespace
