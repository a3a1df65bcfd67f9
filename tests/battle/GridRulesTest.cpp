/*
 * Tests the rules that turn stage data into a grid of tile kinds, and those that give a cell its
 * picture, its screen position and its touch area. The layout tests pass small tables through real
 * tile records and compare just the cells that are not plain, which keeps the expected lists
 * short. The other tests call one function per table row with fixed screen sizes, so nothing is
 * drawn. The grid has columns 0 to 8 and rows 0 to 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field/GridRules.h"
#include "engine/LogCapture.h"
#include "state/records/DataTile.h"
#include "tests/state/StateTestUtil.h"

namespace {

using namespace grid_rules;

struct Entry {
    int32_t kind, pX, pY;
};

// The records are added in table order, which the case of two entries for one cell depends on: the
// later one must win.
GridKinds layout(const std::vector<Entry>& entries, bool isVS) {
    eng::RefVector<DataTile> tiles;
    for (const Entry& e : entries) tiles.pushBack(DataTile::create(e.kind, e.pX, e.pY));
    return layoutStageTiles(tiles, isVS);
}

// The callers here pass only cells inside the grid; a negative coordinate could turn into a huge
// index in the cast.
TileType at(const GridKinds& kinds, int32_t pX, int32_t pY) { return kinds[static_cast<std::size_t>(cellIndex(pX, pY))]; }

// Cells whose kind is not plain, as (pX, pY, kind).
std::vector<Entry> special(const GridKinds& kinds) {
    // Walks column by column, so the result comes out ordered by pX and then pY. Expected lists
    // must be in that order before they are compared.
    std::vector<Entry> found;
    for (int32_t pX = 0; pX < kColumns; ++pX) {
        for (int32_t pY = 0; pY < kRows; ++pY) {
            if (at(kinds, pX, pY) != TileType::Plain) found.push_back({static_cast<int32_t>(at(kinds, pX, pY)), pX, pY});
        }
    }
    return found;
}

bool operator==(const Entry& a, const Entry& b) { return a.kind == b.kind && a.pX == b.pX && a.pY == b.pY; }

TEST(GridRulesTest, StageTilesOverwriteThePlainGrid) {
    PoolDrain drain;
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        bool isVS;
        std::vector<Entry> special;
    };
    // Column 4 is the middle of the nine columns, and the fence takes all five of its rows.
    const std::vector<Entry> fenceLine = {{3, 4, 0}, {3, 4, 1}, {3, 4, 2}, {3, 4, 3}, {3, 4, 4}};
    auto withFence = [&](std::vector<Entry> extra) {
        extra.insert(extra.end(), fenceLine.begin(), fenceLine.end());
        return extra;
    };
    // A versus entry at column 2 also appears at 8 - 2 = 6, so both players get the same ground.
    // The outside entries miss by a single step: row 5, column 9 and column -1.
    const Case cases[] = {
        {"farm, flare and fence where the stage lays them", {{1, 0, 0}, {2, 5, 3}, {3, 8, 4}}, false,
         {{1, 0, 0}, {2, 5, 3}, {3, 8, 4}}},
        {"a later entry for the same cell wins", {{1, 2, 2}, {2, 2, 2}}, false, {{2, 2, 2}}},
        {"entries outside the grid are dropped", {{1, 2, 5}, {2, 9, 0}, {3, -1, 1}}, false, {}},
        {"versus: the fence line even without stage tiles", {}, true, fenceLine},
        {"versus: a left-half entry is mirrored", {{1, 2, 1}}, true, withFence({{1, 2, 1}, {1, 6, 1}})},
        {"versus: right-half entries are ignored", {{1, 5, 1}, {2, 8, 0}}, true, fenceLine},
        {"versus: the fence line wins over a stage entry on it", {{1, 4, 2}}, true, fenceLine},
    };
    for (const Case& c : cases) {
        std::vector<Entry> want = c.special;
        std::vector<Entry> got = special(layout(c.entries, c.isVS));
        auto byCell = [](const Entry& a, const Entry& b) { return a.pX != b.pX ? a.pX < b.pX : a.pY < b.pY; };
        // Only the expected list needs sorting, as the found one is already in cell order; this
        // lets the table list its cells freely.
        std::sort(want.begin(), want.end(), byCell);
        EXPECT_EQ(got, want) << c.what;
    }
}

TEST(GridRulesTest, UnknownStageTileKindIsPlainGround) {
    PoolDrain drain;
    eng::LogCapture log;
    EXPECT_EQ(at(layout({{7, 1, 1}}, false), 1, 1), TileType::Plain);
    // The message has to carry the offending value, here 7, so that bad stage data can be traced.
    EXPECT_TRUE(log.contains("TileType 범위 에러 발생 : 7"));
}

// The stage number picks the ground of the even squares; odd squares are n4; the variant
// changes only the suffix.
TEST(GridRulesTest, TilePicturesFormTheStagesCheckerboard) {
    struct Case {
        TileType kind;
        int32_t pX, pY, stageNo;
        uint32_t variant;
        const char* picture;
    };
    // A square is even when pX + pY is even: (3, 1) sums to 4 and takes the stage's ground, (1, 0)
    // takes n4. The suffixes agree with the variant modulo 3, plus 1: 7 gives 02 and 98 gives 03.
    // A fence has the picture of the ground under it, while farm and flare have one picture each,
    // whatever the variant.
    const Case cases[] = {
        {TileType::Plain, 0, 0, 4, 0, "ObbImg/Tile/tile_n2_01.png"},
        {TileType::Plain, 1, 0, 4, 0, "ObbImg/Tile/tile_n4_01.png"},
        {TileType::Fence, 2, 2, 3, 7, "ObbImg/Tile/tile_n1_02.png"},
        {TileType::Plain, 3, 1, 5, 98, "ObbImg/Tile/tile_n3_03.png"},
        {TileType::Farm, 1, 0, 4, 5, "ObbImg/Tile/tile_farm.png"},
        {TileType::Flare, 0, 0, 4, 5, "ObbImg/Tile/tile_flare.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tilePictureName(c.kind, c.pX, c.pY, c.stageNo, c.variant), c.picture) << c.pX << "," << c.pY;
    }
}

TEST(GridRulesTest, TilePositionsByModeAndAspect) {
    const ScreenMetrics wide = ScreenMetrics::fromVisibleSize({1920, 1080});      // aspect class 2
    const ScreenMetrics classic = ScreenMetrics::fromVisibleSize({1440, 1080});   // aspect class 0
    struct Case {
        const char* what;
        BtType mode;
        // A reference, so the metrics objects must be declared before the table and outlive it.
        const ScreenMetrics& metrics;
        int32_t pX, pY;
        eng::Vec2 at;
    };
    // Lane origin on the wide screen (540, 800), tiles 90 x 101.25 apart; on the classic
    // screen (369, 731.25), tiles 75 x 84.375 apart; the duel centres on (960, 378).
    const Case cases[] = {
        {"lane, first tile", BtType::Lane, wide, 0, 0, {540, 800}},
        {"lane, last tile", BtType::Lane, wide, 8, 4, {1260, 395}},
        {"lane, classic screen", BtType::Lane, classic, 1, 1, {444, 646.875f}},
        {"duel, centre tile", BtType::Duel, wide, 4, 2, {960, 378}},
        {"duel, corner", BtType::Duel, wide, 0, 0, {600, 580.5f}},
        {"party, at the origin", BtType::Party, wide, 3, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        // Columns run to the right and rows run downwards: the last lane tile is at 540 + 8 x 90 =
        // 1260 and 800 - 4 x 101.25 = 395. The duel counts from its centre tile, so its corner is
        // at 960 - 4 x 90 = 600 and 378 + 2 x 101.25 = 580.5.
        const eng::Vec2 p = tilePosition(c.mode, c.metrics, c.pX, c.pY);
        EXPECT_NEAR(p.x, c.at.x, 0.01f) << c.what;
        EXPECT_NEAR(p.y, c.at.y, 0.01f) << c.what;
    }
}

// The box is 2 x int(80 s) wide and 2 x int(88 s) high; its edges count as inside.
TEST(GridRulesTest, TouchBoxIncludesItsEdges) {
    const eng::Vec2 centre(500, 400);
    const float s = 0.75f;  // half-widths 60 and 66
    // The point is exactly 60 right of and 66 above the centre, on both edges at once; the failing
    // points below lie half a unit outside one edge.
    EXPECT_TRUE(isInsideTileBox(centre, {560, 466}, s));
    EXPECT_TRUE(isInsideTileBox(centre, {440, 334}, s));
    EXPECT_FALSE(isInsideTileBox(centre, {560.5f, 400}, s));
    EXPECT_FALSE(isInsideTileBox(centre, {500, 333.5f}, s));
}

}  // namespace
