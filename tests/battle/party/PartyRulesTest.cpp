/*
 * Checks the rule functions of the party game with plain numbers, with no scene, save or touch
 * involved. Stage data gives raw enemy kinds, which placedKindFor then turns into kinds that may
 * stand on the field. The other cases cover turn order, lives, win marks, carrying distances,
 * route picks, rewards and end achievements. The tests share no state beyond rosterFixed, which
 * lets the placing rules run against the real roster, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/party/PartyRules.h"
#include "content/roster/UnitRoster.h"

namespace {

using namespace party_rules;

// Given to placedKindFor as its test for kinds to step over. The answer comes from the roster's
// party data, so a change of isFixed there can move the placed kinds expected below.
bool rosterFixed(int32_t kind) {
    return rosterClassData(static_cast<UnitKind>(kind), BtType::Party, LangType::English).isFixed;
}

// From stage 3 on, the rows fit stage % 5 + stage / 5 + 2 enemies and a goal of stage % 5 + 3,
// held at 6. Stage 9 gives 4 + 1 + 2 = 7 enemies and a goal of 6. A negative stage reads as stage
// 0.
TEST(PartyRulesTest, StageTableWithThePlacedKinds) {
    const struct {
        int32_t stage, kindA, kindB, enemies, goal, placedA, placedB;
    } cases[] = {
        {-3, 19, -1, 2, 3, 19, 19}, {0, 19, -1, 2, 3, 19, 19},  {1, 19, 40, 3, 4, 19, 40},
        {2, 19, 40, 3, 4, 19, 40},  {3, 3, 37, 5, 6, 5, 38},     {4, 4, 38, 6, 6, 5, 38},
        {5, 5, 39, 3, 3, 5, 39},    {6, 6, 40, 4, 4, 6, 40},     {7, 7, 41, 5, 5, 7, 41},
        {8, 8, 42, 6, 6, 11, 42},   {9, 9, 43, 7, 6, 11, 44},    {10, 10, 44, 4, 3, 11, 44},
        {11, 11, 45, 5, 4, 11, 45}, {12, 12, 46, 6, 5, 12, 46},  {30, 30, 64, 8, 3, -1, -1},
        {68, 0, 34, 18, 6, 2, 34},  {100, 32, 66, 22, 3, -1, -1},
    };
    for (const auto& c : cases) {
        const StageData d = stageDataFor(c.stage);
        EXPECT_EQ(d.kind_A, c.kindA) << c.stage;
        EXPECT_EQ(d.kind_B, c.kindB) << c.stage;
        EXPECT_EQ(d.amtEnemy, c.enemies) << c.stage;
        EXPECT_EQ(d.amtGoal, c.goal) << c.stage;
        // A row with -1 as its placed kind checks the raw stage data alone.
        if (c.placedA < 0) continue;
        // Placing steps upward from a kind that may not stand: stage 3 asks for 3 and gets 5,
        // stage 9 asks for 43 and gets 44.
        EXPECT_EQ(placedKindFor(stageKindOf(d, 0), rosterFixed), c.placedA) << c.stage;
        EXPECT_EQ(placedKindFor(stageKindOf(d, 1), rosterFixed), c.placedB) << c.stage;
    }
}

TEST(PartyRulesTest, EveryPlacedKindWalksAtMostOneRoundAndNeverLandsOnAFixedKindOr43) {
    for (int32_t stage = 0; stage < 200; ++stage) {
        const StageData d = stageDataFor(stage);
        for (int32_t i = 0; i < 2; ++i) {
            const std::optional<int32_t> k = placedKindFor(stageKindOf(d, i), rosterFixed);
            ASSERT_TRUE(k.has_value()) << stage;
            EXPECT_FALSE(rosterFixed(*k)) << stage;
            EXPECT_NE(*k, kSkippedKind) << stage;
        }
    }
    EXPECT_EQ(placedKindFor(-1, rosterFixed), kSkeleton);
    EXPECT_EQ(placedKindFor(67, [](int32_t k) { return k == 67; }), 0);  // 67 wraps to 0
    int asked = 0;
    // With all kinds refused the walk has to give up with no value. The counter shows that it asks
    // at most one round of kinds instead of looping for good.
    EXPECT_EQ(placedKindFor(5, [&](int32_t) { return ++asked, true; }), std::nullopt);
    EXPECT_LE(asked, kCollectableKinds);
}

TEST(PartyRulesTest, HighStagesCountWithoutOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const StageData top = stageDataFor(kMax);
    // For 2147483647 this is 2 + 429496729 + 2 = 429496733, well inside int32_t.
    EXPECT_EQ(top.amtEnemy, kMax % 5 + kMax / 5 + 2);
    EXPECT_GE(top.kind_A, 0);
    EXPECT_LT(top.kind_B, kCollectableKinds);
    EXPECT_GE(top.kind_B, 0);
    EXPECT_LE(top.amtGoal, kMaxGoal);
    // The largest stage number stays where it is, since adding 1 would overflow a signed integer.
    EXPECT_EQ(nextStageNo(kMax, 1), kMax);
    EXPECT_EQ(nextStageNo(7, 1), 8);
    EXPECT_EQ(nextStageNo(7, 0), 7);
}

// The search starts after the current slot and wraps within the given number of players. From slot
// 2 with lives 3, 0, 3 it comes to slot 0. A sole survivor gets the turn again, and nobody alive
// or zero players gives no slot.
TEST(PartyRulesTest, TurnsPassToTheNextSlotWithLivesWrapping) {
    const struct {
        int32_t current;
        std::array<int32_t, kMaxPlayers> lives;
        int32_t players;
        std::optional<int32_t> next;
    } cases[] = {
        {0, {3, 3, 0, 0}, 2, 1},  {1, {3, 3, 0, 0}, 2, 0},      {0, {3, 0, 3, 0}, 3, 2},
        {2, {3, 0, 3, 0}, 3, 0},  {3, {1, 1, 1, 1}, 4, 0},      {0, {2, 0, 0, 0}, 1, 0},
        {0, {0, 0, 0, 0}, 2, std::nullopt}, {1, {0, 3, 0, 0}, 3, 1}, {0, {3, 3, 3, 3}, 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(nextTurn(c.current, c.lives, c.players), c.next) << c.current;
}

TEST(PartyRulesTest, LivesAndWinMarks) {
    EXPECT_EQ(livesAfter(3, 1), 3);  // a Heart at full lives is used up for nothing
    EXPECT_EQ(livesAfter(2, 1), 3);
    EXPECT_EQ(livesAfter(0, 1), 0);  // out stays out
    EXPECT_EQ(livesAfter(1, -1), 0);
    EXPECT_EQ(livesAfter(0, -1), 0);
    // Three wins make a medal and the remainder shows as stars: 8 wins are 8 / 3 = 2 medals and 8
    // % 3 = 2 stars.
    const struct {
        int32_t wins, medals, stars;
    } marks[] = {{0, 0, 0}, {1, 0, 1}, {3, 1, 0}, {4, 1, 1}, {6, 2, 0}, {8, 2, 2}};
    for (const auto& m : marks) {
        EXPECT_EQ(winMarksFor(m.wins).medals, m.medals) << m.wins;
        EXPECT_EQ(winMarksFor(m.wins).stars, m.stars) << m.wins;
    }
}

TEST(PartyRulesTest, CarryGeometry) {
    const float s = 0.5f;
    const eng::Vec2 moai(1000, 300);
    // The limit is 80 * 0.5 = 40 on each axis separately, and 40 itself is outside. The point 39.5
    // off on both axes is about 56 away in a straight line and still counts as delivered.
    EXPECT_TRUE(isDelivered(moai + eng::Vec2(-79 * s, -79 * s), moai, s));
    EXPECT_FALSE(isDelivered(moai + eng::Vec2(-80 * s, 0), moai, s));
    EXPECT_FALSE(isDelivered(moai + eng::Vec2(0, -80 * s), moai, s));

    const eng::Vec2 port(100, 300);
    // The safe zone reaches 180 * 0.5 = 90 points around the port as well as around the Moai, with
    // 90 itself outside.
    EXPECT_TRUE(isSafe(port + eng::Vec2(179 * s, 0), port, moai, s));
    EXPECT_FALSE(isSafe(port + eng::Vec2(180 * s, 0), port, moai, s));
    EXPECT_TRUE(isSafe(moai + eng::Vec2(0, 179 * s), port, moai, s));

    EXPECT_FLOAT_EQ(stealReach(60, s), 72 + 30);
    // The limit for one sample is 80 * 0.5 = 40 points: 40.5 is too fast, exactly 40 is not.
    EXPECT_TRUE(isTooFast(eng::Vec2(81 * s, 0), eng::Vec2(0, 0), false, s));
    EXPECT_FALSE(isTooFast(eng::Vec2(80 * s, 0), eng::Vec2(0, 0), false, s));
    EXPECT_FALSE(isTooFast(eng::Vec2(500, 0), eng::Vec2(0, 0), true, s));  // never inside the safe zone

    const float h = 540;
    // For a height of 540 the band runs from 20 to 454, so 1000 comes down to 454, -10 comes up to
    // 20 and 300 stays.
    EXPECT_FLOAT_EQ(clampToBand(eng::Vec2(-50, 1000), h, s).y, 270 + 184);
    EXPECT_FLOAT_EQ(clampToBand(eng::Vec2(-50, -10), h, s).y, 270 - 250);
    EXPECT_FLOAT_EQ(clampToBand(eng::Vec2(-50, -10), h, s).x, -50);  // x is free
    EXPECT_FLOAT_EQ(clampToBand(eng::Vec2(0, 300), h, s).y, 300);
}

TEST(PartyRulesTest, RoutePointAndSwordAchievements) {
    EXPECT_EQ(routeIndexFor(0, 0.5f), std::nullopt);
    EXPECT_EQ(routeIndexFor(1, 0.99f), 0u);
    // The two ends of the roll give indices 3 and 7 of ten, which keeps the pick in the middle of
    // the route. An empty route has no index to give.
    EXPECT_EQ(routeIndexFor(10, 0.0f), 3u);
    EXPECT_EQ(routeIndexFor(10, 1.0f), 7u);
    const struct {
        int32_t kind;
        std::optional<GCCategory> ach;
    } kills[] = {{11, 2998}, {12, 2998}, {19, 2997}, {47, 2999}, {56, 2999}, {40, std::nullopt}};
    for (const auto& k : kills) EXPECT_EQ(swordKillAchievement(k.kind), k.ach) << k.kind;
}

TEST(PartyRulesTest, SingleGameResultsAndEndAchievements) {
    const SingleResult zero = singleResultFor(0, 4, 10, 30, 0);
    EXPECT_EQ(zero.lastRecord, 0);
    EXPECT_EQ(zero.bestRecord, 4);  // a higher best stays
    EXPECT_EQ(zero.singleGames, 11);
    EXPECT_EQ(zero.gemsPaid, 0);
    EXPECT_EQ(zero.gems, 30);
    // Seven wins pay 2 gems. 999999998 + 2 would pass the cap, so the total stops at 999999999
    // while gemsPaid still reports 2.
    const SingleResult seven = singleResultFor(7, 2, 999999999, 999999998, 7);
    EXPECT_EQ(seven.bestRecord, 7);
    EXPECT_EQ(seven.singleGames, 999999999);  // the counter stops at the cap
    EXPECT_EQ(seven.gemsPaid, 2);
    EXPECT_EQ(seven.gems, 999999999);  // summed through the shared cap
    EXPECT_EQ(gemsForWins(-3), 0);

    const struct {
        int32_t players, stage;
        std::optional<GCCategory> ach;
    } ends[] = {{1, 29, std::nullopt}, {1, 30, 3000}, {2, 20, 3001}, {3, 24, std::nullopt},
                {3, 25, 3002},         {4, 30, 3003}, {4, 29, std::nullopt}, {5, 99, std::nullopt}};
    for (const auto& e : ends) EXPECT_EQ(endAchievement(e.players, e.stage), e.ach) << e.players << " " << e.stage;
    EXPECT_TRUE(endsWithAd(2));
    EXPECT_FALSE(endsWithAd(3));
    // The tutorial layout needs all three arguments low: the first at 0, the second no higher than
    // 1 and one player as the last.
    EXPECT_TRUE(isTutorialLayout(0, 1, 1));
    EXPECT_FALSE(isTutorialLayout(0, 2, 1));
    EXPECT_FALSE(isTutorialLayout(1, 0, 1));
    EXPECT_FALSE(isTutorialLayout(0, 0, 2));
}

}  // namespace
