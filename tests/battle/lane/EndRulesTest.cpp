/*
 * Checks the arithmetic behind a lane battle's end and its field layout by calling the pure
 * functions of reward_rules, port_rules and item_rules directly, with no battle or scene. Most
 * tests walk a table of inputs and expected results, chosen at the edges where a rule switches.
 * The random parts of a versus reward are passed in as arguments, so every expectation is exact.
 */
#include <gtest/gtest.h>

#include <limits>

#include "actors/item/ItemRules.h"
#include "battle/lane/PortRules.h"
#include "battle/lane/RewardRules.h"

namespace {

using namespace reward_rules;

// The division by 20 drops the remainder, so 39 BP pays 1 and 125 pays 6, and the result is then
// held between 1 and 300. Zero and negative BP still pay 1. The MAX text depends on the gold
// alone: 5999 BP gives 299 without it, 6000 gives 300 with it.
TEST(RewardRulesTest, BpCashBackPaysOneGoldPerTwentyBpWithinOneAndThreeHundred) {
    const struct {
        int32_t bp, gold;
        const char* text;
    } cases[] = {
        {0, 1, "Gold +1"},       {19, 1, "Gold +1"},           {20, 1, "Gold +1"},
        {39, 1, "Gold +1"},      {40, 2, "Gold +2"},           {125, 6, "Gold +6"},
        {5999, 299, "Gold +299"}, {6000, 300, "MAX!! Gold +300"}, {std::numeric_limits<int32_t>::max(), 300, "MAX!! Gold +300"},
        {-40, 1, "Gold +1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bpCashBackGold(c.bp), c.gold) << c.bp;
        EXPECT_EQ(bpCashBackText(bpCashBackGold(c.bp)), c.text) << c.bp;
    }
}

// The totals' sum and cap are the state's (its own test); the port gold passes the cap.
TEST(RewardRulesTest, ThePortGoldHasNoCapOfItsOwn) {
    EXPECT_EQ(item_rules::addSaturated(999999999, 5), 1000000004);  // the port gold has no cap of its own
    // Two below the int32 maximum plus 5 would overflow, so the sum stops at the maximum instead
    // of wrapping to a negative amount.
    EXPECT_EQ(item_rules::addSaturated(std::numeric_limits<int32_t>::max() - 2, 5), std::numeric_limits<int32_t>::max());
}

// Progress 1 to 4 picks index progress - 1, and 5 stays on the last index, 3. Index -1 has two
// meanings that isRangeError tells apart: progress 0 has no triple yet, while 6 and -1 lie outside
// the range. A clear adds one below 5 and leaves 5 and 6 alone.
TEST(RewardRulesTest, ProgressPicksTheRewardTripleAndAClearRaisesItUpToFive) {
    const struct {
        int32_t prog;
        int index;
        bool rangeError;
        int32_t after;
    } cases[] = {
        {0, -1, false, 1}, {1, 0, false, 2}, {2, 1, false, 3}, {3, 2, false, 4},
        {4, 3, false, 5},  {5, 3, false, 5}, {6, -1, true, 6}, {-1, -1, true, 0},
    };
    for (const auto& c : cases) {
        const RewardEntry entry = rewardEntryFor(c.prog);
        EXPECT_EQ(entry.index, c.index) << c.prog;
        EXPECT_EQ(entry.isRangeError, c.rangeError) << c.prog;
        EXPECT_EQ(progAfterClear(c.prog), c.after) << c.prog;
    }
}

TEST(RewardRulesTest, AClearOpensTheNextStageOrTheNextRegionAndRegionsUpToSixHaveAnAchievement) {
    const auto opened = stageToOpenAfter(0, 3);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->region, 0);
    EXPECT_EQ(opened->stageNo, 4);
    EXPECT_FALSE(opened->isNewRegion);
    // Stage 9 is the last of its region, so clearing it in region 3 opens stage 0 of region 4;
    // after stage 9 of region 9 nothing is left to open.
    const auto region = stageToOpenAfter(3, 9);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->region, 4);
    EXPECT_EQ(region->stageNo, 0);
    EXPECT_TRUE(region->isNewRegion);
    EXPECT_FALSE(stageToOpenAfter(9, 9));

    EXPECT_EQ(regionClearAchievement(0), 2990);
    EXPECT_EQ(regionClearAchievement(3), 2993);
    EXPECT_EQ(regionClearAchievement(6), 2996);
    for (int32_t none : {7, 8, 9, -1}) EXPECT_FALSE(regionClearAchievement(none)) << none;
}

// A win count divisible by 10 gives a card and an odd multiple of 5 gives gems; other wins and
// draws give gold. The unit draw runs from 0 to 1 across the range, so a plain win pays 150 to
// 450. A draw ignores the count: at 10 wins it still pays gold.
TEST(RewardRulesTest, VersusRewardFollowsTheResultAndTheWinCount) {
    using Kind = VersusReward::Kind;
    const struct {
        const char* what;
        VsResultType result;
        int32_t wins;
        float unit;
        uint32_t premiumDraw;
        Kind kind;
        int32_t amount;
        bool premium;
        float delay;
    } cases[] = {
        {"10th win", VsResultType::Win, 10, 0.5f, 94, Kind::Card, 1, false, 4},
        {"20th win, premium draw", VsResultType::Win, 20, 0.5f, 195, Kind::Card, 1, true, 4},
        {"5th win, lowest", VsResultType::Win, 5, 0.0f, 0, Kind::Gems, 3, false, 4},
        {"15th win, top", VsResultType::Win, 15, 1.0f, 0, Kind::Gems, 6, false, 4},
        {"7th win, lowest", VsResultType::Win, 7, 0.0f, 0, Kind::Gold, 150, false, 4},
        {"7th win, top", VsResultType::Win, 7, 1.0f, 0, Kind::Gold, 450, false, 4},
        {"draw, lowest", VsResultType::Draw, 10, 0.0f, 0, Kind::Gold, 10, false, 4},
        {"draw, top", VsResultType::Draw, 10, 1.0f, 0, Kind::Gold, 60, false, 4},
        {"loss", VsResultType::Lose, 10, 1.0f, 0, Kind::None, 0, false, 1},
        {"undecided", VsResultType::ByScore, 10, 1.0f, 0, Kind::None, 0, false, 1},
    };
    for (const auto& c : cases) {
        const VersusReward r = versusRewardFor(c.result, c.wins, c.unit, c.premiumDraw);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.amount, c.amount) << c.what;
        EXPECT_EQ(r.isPremium, c.premium) << c.what;
        EXPECT_FLOAT_EQ(r.nextButtonDelay, c.delay) << c.what;
    }
}

// At scale 1 the port stands 160 outward and 40 below its tile, with the fraction dropped: 240.5 -
// 160 = 80.5 gives 80. At scale 2/3 both offsets shrink too, so 160 - 106.67 gives 53.
TEST(PortRulesTest, PortsStandOutsideTheirEdgeTileInWholeUnits) {
    EXPECT_EQ(port_rules::portPosition({240.5f, 700.7f}, true, 1.0f), eng::Vec2(80, 660));
    EXPECT_EQ(port_rules::portPosition({1680.5f, 700.7f}, false, 1.0f), eng::Vec2(1840, 660));
    EXPECT_EQ(port_rules::portPosition({160.0f, 466.0f}, true, 2.0f / 3.0f), eng::Vec2(53, 439));
}

// Going up from row 0, a free row gets a wall unless the row before it just got one. With rows 1
// and 2 taken, row 0 gets a wall, row 3 the next, and row 4 stays open although it is free.
TEST(PortRulesTest, BaseWallsTakeEveryOtherFreeRow) {
    using Rows = port_rules::RowFlags;
    const struct {
        const char* what;
        Rows free, walls;
    } cases[] = {
        {"all free", {true, true, true, true, true}, {true, false, true, false, true}},
        {"row 1 taken", {true, false, true, true, true}, {true, false, true, false, true}},
        {"row 0 taken", {false, true, true, true, true}, {false, true, false, true, false}},
        {"rows 1 and 2 taken", {true, false, false, true, true}, {true, false, false, true, false}},
        {"none free", {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(port_rules::baseWallRows(c.free), c.walls) << c.what;
}

}  // namespace
