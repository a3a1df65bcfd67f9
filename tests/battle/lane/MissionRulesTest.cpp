/*
 * Checks the pure rules behind a lane mission without building a battle: where the search for a
 * free tile starts, how it walks, how its tries are counted, which units keep away from protected
 * ones and which text a tile kind gets. The search tests belong together: a walk begins at a start
 * cell, moves on cell by cell, and raises a counter that the caller owns and passes in again for
 * the next unit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "battle/lane/MissionRules.h"

using namespace mission_rules;

TEST(MissionRulesTest, SearchStartsInColumnsOneToThreeAndRowsOneToThree) {
    // The expected cells fit a column of 1 + trunc(draw * 3) and a row of 1 + n % 3: a draw of 0.5
    // gives 1 + 1 = 2, and 4 gives 1 + 1 = 2.
    EXPECT_EQ(searchStart(0.0, 0), (Cell{1, 1}));
    EXPECT_EQ(searchStart(0.999, 5), (Cell{3, 3}));
    EXPECT_EQ(searchStart(0.5, 4), (Cell{2, 2}));
    EXPECT_EQ(searchStart(1.0, 0), (Cell{4, 1}));  // only a draw of exactly 1.0
}

TEST(MissionRulesTest, SearchWalksRightThenOnToTheNextRowWrappingFromRowThreeToRowOne) {
    EXPECT_EQ(nextSearchCell({2, 1}), (Cell{3, 1}));
    EXPECT_EQ(nextSearchCell({5, 1}), (Cell{1, 2}));
    EXPECT_EQ(nextSearchCell({5, 3}), (Cell{1, 1}));
}

// Cells not listed as free stand for special or occupied tiles.
TEST(MissionRulesTest, TheFirstFreeCellAfterTheStartIsTaken) {
    struct Case {
        const char* name;
        Cell start;
        std::set<std::pair<int, int>> free;
        std::optional<Cell> found;
        int32_t tried;
    };
    // From (4, 2) the walk tries (4, 2), (5, 2), (1, 3) and (2, 3), so four tries; (3, 2) is free
    // too but lies behind the start.
    const Case cases[] = {
        {"the start itself", {2, 2}, {{2, 2}, {1, 1}}, Cell{2, 2}, 1},
        {"along the row", {2, 1}, {{4, 1}, {1, 1}}, Cell{4, 1}, 3},
        {"on to the next row", {4, 2}, {{2, 3}, {3, 2}}, Cell{2, 3}, 4},
        {"wrapping from row 3", {5, 3}, {{1, 1}}, Cell{1, 1}, 2},
        {"nothing free", {1, 1}, {}, std::nullopt, kSearchTries},
    };
    for (const Case& c : cases) {
        int32_t tried = 0;
        const auto found = findFreeCell(c.start, tried, [&](Cell at) { return c.free.contains({at.pX, at.pY}); });
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(tried, c.tried) << c.name;
    }
}

// The 99 tries count for all the units together; a unit after them still tries its start.
TEST(MissionRulesTest, TriesAreSharedByTheUnitsButEachUnitTriesItsStart) {
    int32_t tried = 0;
    EXPECT_EQ(findFreeCell({1, 1}, tried, [](Cell) { return false; }), std::nullopt);
    EXPECT_EQ(tried, 99);
    // With the tries spent, (3, 2) is not reached although it comes right after the start.
    EXPECT_EQ(findFreeCell({2, 2}, tried, [](Cell at) { return at == Cell{3, 2}; }), std::nullopt);
    EXPECT_EQ(tried, 100);
    EXPECT_EQ(findFreeCell({3, 2}, tried, [](Cell at) { return at == Cell{3, 2}; }), (Cell{3, 2}));
}

TEST(MissionRulesTest, OnlyTheTwoBombersKeepAwayFromProtectedUnits) {
    EXPECT_EQ(bomberReach(UnitKind::LittleBomber), 1);
    EXPECT_EQ(bomberReach(UnitKind::OldBomber), 2);
    EXPECT_EQ(bomberReach(UnitKind::Artillery), std::nullopt);
}

TEST(MissionRulesTest, TileHintsByTileKind) {
    EXPECT_EQ(tileHintText(TileType::Plain), nullptr);
    EXPECT_STREQ(tileHintText(TileType::Farm), "Farm: Food x2");
    EXPECT_STREQ(tileHintText(TileType::Flare), "Volcano: Critical Danger!");
    EXPECT_STREQ(tileHintText(TileType::Fence), "Unable to set Unit");
}
