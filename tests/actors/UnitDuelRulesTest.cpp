#include <gtest/gtest.h>

#include <set>

#include "actors/UnitDuelRules.h"

namespace {

using duel_rules::Cell;

bool operator==(Cell a, Cell b) { return a.column == b.column && a.row == b.row; }

// The wisdom a roll uses grows with the draw and stops at 95; the timing error shrinks with it.
TEST(UnitDuelRulesTest, TheWisdomRollsAndTheirTimingError) {
    struct Case {
        int32_t wisdom;
        float u;
        int32_t rolled;
    };
    const Case rolls[] = {{20, 0.0f, 10}, {20, 0.5f, 20}, {20, 0.999f, 29}, {30, 0.0f, 15}, {500, 0.0f, 95}, {0, 0.9f, 0}};
    for (const Case& c : rolls) EXPECT_EQ(duel_rules::rolledWisdom(c.wisdom, c.u), c.rolled) << c.wisdom << " " << c.u;

    EXPECT_FLOAT_EQ(duel_rules::wisdomError(10, 1.0f), 0.45f);
    EXPECT_FLOAT_EQ(duel_rules::wisdomError(29, -1.0f), -0.355f);
    EXPECT_FLOAT_EQ(duel_rules::wisdomError(95, 1.0f), 0.025f);
    EXPECT_FLOAT_EQ(duel_rules::wisdomError(20, 0.0f), 0.0f);
}

// An AI avoid starts (hit frame - 8) / 30 s after the attack began for the 16-frame avoid, give
// or take the error, and never before the attack.
TEST(UnitDuelRulesTest, AnAIAvoidIsTimedToTheHitFrame) {
    EXPECT_FLOAT_EQ(duel_rules::aiAvoidDelay(25, 16, 0.0f), 17.0f / 30.0f);
    EXPECT_FLOAT_EQ(duel_rules::aiAvoidDelay(27, 16, 0.1f), 19.0f / 30.0f + 0.1f);
    EXPECT_FLOAT_EQ(duel_rules::aiAvoidDelay(25, 16, -0.45f), 17.0f / 30.0f - 0.45f);
    EXPECT_EQ(duel_rules::aiAvoidDelay(8, 16, -0.1f), 0.0f);
    EXPECT_EQ(duel_rules::aiAvoidDelay(2, 16, 0.0f), 0.0f);
}

// The main tiles sit in the middle row at columns 1 and 7; the summoned units' tiles are mirrored.
TEST(UnitDuelRulesTest, EachSideHasItsStartTiles) {
    EXPECT_TRUE(duel_rules::mainTile(true) == (Cell{1, 2}));
    EXPECT_TRUE(duel_rules::mainTile(false) == (Cell{7, 2}));
    const auto mine = duel_rules::summonTiles(true);
    const auto theirs = duel_rules::summonTiles(false);
    const Cell mineWanted[] = {{0, 3}, {0, 1}, {2, 0}, {2, 4}};
    const Cell theirsWanted[] = {{8, 3}, {8, 1}, {6, 0}, {6, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(mine[i] == mineWanted[i]) << i;
        EXPECT_TRUE(theirs[i] == theirsWanted[i]) << i;
    }
}

// A drawn tile and the scan stay on the side's half; the scan visits each of its 20 tiles once.
TEST(UnitDuelRulesTest, TheFallbackTilesStayOnTheSidesHalf) {
    EXPECT_TRUE(duel_rules::drawnHalfTile(true, 0.0f, 0.0f) == (Cell{0, 0}));
    EXPECT_TRUE(duel_rules::drawnHalfTile(true, 0.999f, 0.999f) == (Cell{3, 4}));
    EXPECT_TRUE(duel_rules::drawnHalfTile(false, 0.0f, 0.5f) == (Cell{8, 2}));
    EXPECT_TRUE(duel_rules::drawnHalfTile(false, 0.999f, 0.0f) == (Cell{5, 0}));
    EXPECT_TRUE(duel_rules::drawnHalfTile(false, 1.0f, 1.0f) == (Cell{5, 4})) << "a draw of 1 stays inside";
    for (const bool isParty : {true, false}) {
        std::set<std::pair<int32_t, int32_t>> seen;
        for (int32_t i = 0; i < 20; ++i) {
            const Cell c = duel_rules::halfTileAt(isParty, i);
            EXPECT_TRUE(isParty ? c.column <= 3 : c.column >= 5) << c.column;
            seen.insert({c.column, c.row});
        }
        EXPECT_EQ(seen.size(), 20u);
    }
}

// The replacement enemy is always a collectable kind, 67 at a draw of 1.
TEST(UnitDuelRulesTest, TheReplacementKindIsCollectable) {
    EXPECT_EQ(duel_rules::replacementKind(0.0f), static_cast<UnitKind>(0));
    EXPECT_EQ(duel_rules::replacementKind(0.5f), static_cast<UnitKind>(34));
    EXPECT_EQ(duel_rules::replacementKind(0.9999f), static_cast<UnitKind>(67));
    EXPECT_EQ(duel_rules::replacementKind(1.0f), static_cast<UnitKind>(67));
}

}  // namespace
