#include <gtest/gtest.h>

#include <vector>

#include "battle/lane/WaveRules.h"
#include "content/stages/StageTable.h"

using namespace wave_rules;

TEST(WaveRulesTest, GroupsJoinTheQueueTwoAndAHalfSecondsApartAndTheirEnemiesNineTenthsApart) {
    struct Case {
        int32_t group, index;
        float seconds;
    };
    for (const Case& c : {Case{0, 0, 0.0f}, Case{0, 3, 2.7f}, Case{1, 0, 2.5f}, Case{2, 0, 5.0f}, Case{3, 0, 7.5f},
                          Case{3, 4, 11.1f}}) {
        EXPECT_FLOAT_EQ(queueDelay(c.group, c.index), c.seconds) << c.group << "/" << c.index;
    }
}

TEST(WaveRulesTest, AbsentGroupsKeepTheirPlaceInQueueOrder) {
    StageDefinition stage;
    stage.kind_Common = UnitKind::LizardMan;
    stage.amt_Common = 3;
    stage.kind_Rare = UnitKind::None;
    stage.amt_Special = 0;
    stage.kind_Boss = UnitKind::Ogre;
    stage.amt_Boss = 2;
    const auto groups = queueGroups(stage);
    EXPECT_TRUE(groups[0].takesPart());
    EXPECT_FALSE(groups[1].takesPart());
    EXPECT_FALSE(groups[2].takesPart());
    EXPECT_TRUE(groups[3].takesPart());
    EXPECT_EQ(groups[3].kind, UnitKind::Ogre);
    EXPECT_EQ(groups[3].amount, 2);
}

TEST(WaveRulesTest, InfiniteRunsAddAQuarterOfTheirLevelToEachGroupUpToFour) {
    struct Case {
        bool infinite;
        int32_t level, extra;
    };
    for (const Case& c : {Case{false, 40, 0}, Case{true, 1, 0}, Case{true, 3, 0}, Case{true, 4, 1}, Case{true, 13, 3},
                          Case{true, 16, 4}, Case{true, 40, 4}}) {
        EXPECT_EQ(extraPerGroup(c.infinite, c.level), c.extra) << c.infinite << " " << c.level;
    }
}

// The count follows the battle minute and the region, is held by the cap of the battle
// second, cut by the draw and never below 1; the capped count is the most even at 1.0.
TEST(WaveRulesTest, SpawnCountByMinuteRegionCapAndDraw) {
    struct Case {
        int32_t sec, region;
        double draw;
        int32_t count;
    };
    const Case cases[] = {
        {59, 0, 0.99, 1}, {59, 1, 0.99, 1}, {59, 1, 1.0, 1},                        // -1 and 0 before the cut
        {130, 5, 0.0, 1}, {130, 5, 0.5, 3}, {130, 5, 0.999, 6}, {130, 5, 1.0, 6},   // min(6, 6), int(7 x draw)
        {14, 9, 0.99, 2}, {15, 9, 0.99, 3}, {29, 9, 0.99, 3},   {30, 9, 0.99, 4},   // the caps by second
        {59, 9, 0.99, 4}, {60, 9, 0.99, 6}, {600, 9, 0.99, 6},  {120, 2, 0.99, 3},  // 2 + 2 - 1 under the cap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spawnCount(c.sec, c.region, c.draw), c.count) << c.sec << " s, region " << c.region << ", " << c.draw;
    }
}

TEST(WaveRulesTest, SpawnTicksCountUpToTheIntervalAndTheAttemptAfterItStartsAgain) {
    int32_t ticks = 0;
    std::vector<int> attempts;
    for (int i = 1; i <= 250; ++i) {
        if (spawnTickDue(ticks, 120)) attempts.push_back(i);
    }
    EXPECT_EQ(attempts, (std::vector<int>{121, 242}));
    EXPECT_TRUE(passesChance(100.0, 100));
    EXPECT_TRUE(passesChance(85.0, 85));
    EXPECT_FALSE(passesChance(85.01, 85));
}

// With the stage defaults (off 100 s, on 5 s): seconds 0-99 normal, 100-104 boom-up,
// 105-204 normal, and so on.
TEST(WaveRulesTest, BoomUpPhasesWithTheDefaults) {
    BoomUp boom{false, 100};
    std::vector<int> boomSeconds;
    for (int sec = 1; sec <= 320; ++sec) {
        boom = stepBoomUp(boom, 5, 100);
        if (boom.on) boomSeconds.push_back(sec);
    }
    std::vector<int> expected;
    for (int first : {100, 205, 310}) {
        for (int sec = first; sec < first + 5; ++sec) expected.push_back(sec);
    }
    EXPECT_EQ(boomSeconds, expected);
}

TEST(WaveRulesTest, ShuffleRowAndSpawnPointStayInTheirRanges) {
    EXPECT_EQ(shuffleMoves(1, 0.0), 1);
    EXPECT_EQ(shuffleMoves(3, 0.99), 3);
    EXPECT_EQ(shuffleMoves(40, 0.5), 5);
    EXPECT_EQ(spawnRow(0.0), 0);
    EXPECT_EQ(spawnRow(0.999), 4);
    EXPECT_EQ(spawnRow(1.0), 4);
    // 160 s to 320 s right of the tile, 17.5 s to 62.5 s below it (s = 0.5 here).
    EXPECT_EQ(walkerSpawnX(1000, 0.0, 0.5f), 1080);
    EXPECT_EQ(walkerSpawnX(1000, 1.0, 0.5f), 1160);
    EXPECT_EQ(walkerSpawnY(500, 1.0f, 0.5f), 491);   // 500 - 8.75
    EXPECT_EQ(walkerSpawnY(500, -1.0f, 0.5f), 468);  // 500 - 31.25
}

TEST(WaveRulesTest, ClosedDrawReachesBothEnds) {
    EXPECT_EQ(closedDraw(0), 0.0);
    EXPECT_EQ(closedDraw(0xFFFFFFFFu), 1.0);
    EXPECT_LT(closedDraw(0xFFFFFFFEu), 1.0);
}

// Each item on the field takes 10 points off the apple's chance; up to 20 units on the field
// never block it, above 49 always.
TEST(WaveRulesTest, AppleTestsByItemsAndUnitsOnTheField) {
    auto passes = [](auto test) {
        int n = 0;
        for (uint32_t r = 0; r < 300; ++r) n += test(r) ? 1 : 0;
        return n;
    };
    struct ItemCase {
        std::size_t items;
        int passing;
    };
    for (const ItemCase& c : {ItemCase{0, 300}, ItemCase{3, 210}, ItemCase{9, 30}, ItemCase{10, 0}, ItemCase{12, 0}}) {
        EXPECT_EQ(passes([&](uint32_t r) { return appleItemTestPasses(r, c.items); }), c.passing)
            << c.items << " items";
    }
    struct CrowdCase {
        int32_t units;
        int passing;
    };
    for (const CrowdCase& c :
         {CrowdCase{0, 300}, CrowdCase{20, 300}, CrowdCase{35, 150}, CrowdCase{49, 10}, CrowdCase{50, 0}}) {
        EXPECT_EQ(passes([&](uint32_t r) { return appleCrowdTestPasses(r, c.units); }), c.passing)
            << c.units << " units";
    }
}
