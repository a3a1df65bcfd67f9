/*
 * Pins the pure functions that pick a battle's stage, starting second, infinite level and music,
 * calling them with plain values and no battle. Random rolls are passed in as fractions, which
 * makes each result exact.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "battle/field/StageRules.h"

namespace {

using namespace stage_rules;

TEST(StageRulesTest, VersusStageIsHeldWithinTheTable) {
    // Region and zone are clamped separately to 0 to 9, so (-1, 4) keeps its zone and becomes (0,
    // 4).
    const struct {
        int32_t region, zone;
        StageCell cell;
    } cases[] = {
        {3, 7, {3, 7}}, {-1, 4, {0, 4}}, {12, 10, {9, 9}}, {INT32_MIN, INT32_MAX, {0, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(versusStage(c.region, c.zone), c.cell) << c.region << "," << c.zone;
}

TEST(StageRulesTest, InfiniteRunsStartLowAndClimbWithTheLevel) {
    // Without a refresh the first roll spreads over regions 1 to 5 and the second over zones 0 to
    // 9: 0.5 gives zone 5.
    EXPECT_EQ(infiniteStage(0.0f, 0.0f, 1, false), (StageCell{1, 0}));
    EXPECT_EQ(infiniteStage(0.9999f, 0.9999f, 1, false), (StageCell{5, 9}));
    EXPECT_EQ(infiniteStage(0.99f, 0.5f, 50, false), (StageCell{5, 5}));  // the level counts only at a refresh
    // At level 7 a refresh picks region 8 one time in five, else 9; from level 10 always 9.
    EXPECT_EQ(infiniteStage(0.19f, 0.3f, 7, true).region, 8);
    EXPECT_EQ(infiniteStage(0.2f, 0.3f, 7, true).region, 9);
    EXPECT_EQ(infiniteStage(0.0f, 0.3f, 10, true).region, 9);
    EXPECT_EQ(infiniteStage(0.5f, 0.3f, INT32_MAX, true).region, 9);
}

TEST(StageRulesTest, RefreshedStagesStartBetweenFiftyAndFiveSecondsBeforeTheWave) {
    EXPECT_EQ(refreshedBattleSecond(300, 0, 1), 250);
    EXPECT_EQ(refreshedBattleSecond(300, 60, 7), 295);
    // 10 and 9 lift the start 14 s above the floor of 250, while 60 and 7 in the line before hit
    // the ceiling of 295.
    EXPECT_EQ(refreshedBattleSecond(300, 10, 9), 264);
    EXPECT_EQ(refreshedBattleSecond(300, -100, 1), 250);
    EXPECT_EQ(refreshedBattleSecond(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX - 5);
    int32_t level = 1;
    std::string levels;
    // Each level is noted before it advances: steps of one up to 4, then steps of three.
    for (int i = 0; i < 7; ++i, level = nextInfiniteLevel(level)) levels += std::to_string(level) + " ";
    EXPECT_EQ(levels, "1 2 3 4 7 10 13 ");
}

TEST(StageRulesTest, BattleMusicByBackground) {
    const char* const tracks[] = {"Sound/bgm_forest.mp3", "Sound/bgm_shop.mp3",   "Sound/bgm_forest.mp3",
                                  "Sound/bgm_dungeon.mp3", "Sound/bgm_desert.mp3", "Sound/bgm_city.mp3",
                                  "Sound/bgm_factory.mp3", "Sound/bgm_forest.mp3"};
    for (int32_t bg = 0; bg <= 7; ++bg) EXPECT_STREQ(battleMusicFor(bg), tracks[bg]) << bg;
    // A background below the table falls back to the forest track.
    EXPECT_STREQ(battleMusicFor(-3), "Sound/bgm_forest.mp3");
}

}  // namespace
