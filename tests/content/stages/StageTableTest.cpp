/*
 * Checks the campaign's stage table of ten regions with ten stages each, as seen through
 * stageDefinitionOf. That call joins the stage's own row with its region's timing rule, any timing
 * set by hand and the lists of exceptions, and raises gold rewards on the way. The tests compare
 * sample rows in full, then walk over all hundred stages to pin down the exceptions, and finally
 * try positions outside the table, which must give defaults. Enemy levels, rewards and missions
 * are held as four entries and picked by the player's progress on the stage. The remaining tests
 * cover the random cut of enemy numbers and the chapter titles and music.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "content/stages/StageRegions.h"
#include "content/stages/StageTable.h"
#include "engine/LogCapture.h"

namespace {

using Groups = std::array<std::pair<int, int>, 4>;
using Four = std::array<int32_t, 4>;

// Puts the four enemy groups into one value, in the order common, rare, special, boss, so that a
// single comparison covers a stage's whole line-up.
Groups groupsOf(const StageDefinition& d) {
    return {{{toInt(d.kind_Common), d.amt_Common},
             {toInt(d.kind_Rare), d.amt_Rare},
             {toInt(d.kind_Special), d.amt_Special},
             {toInt(d.kind_Boss), d.amt_Boss}}};
}

// Rows from every region, the hand-set timing rows among them, as the look-up must give
// them: gold already raised, empty groups as -1 x 0.
TEST(StageTableTest, SampleRowsFromEveryRegion) {
    struct Case {
        int region, stage;
        const char* title;
        Groups groups;
        Four levels;
        int waveSec;
        // The four places in these arrays belong to progress 1, 2, 3 and 4 or more. A reward of
        // type 3 is a card: its kind is filled in and its amount is 0, as in 0-0, where kind 47 is
        // given at progress 1.
        Four rewardType, rewardKind, rewardAmt, missions;
        int missionKind, missionAmt, holdLine;
    };
    const Case cases[] = {
        {0, 0, "Insidious looters", {{{47, 4}, {-1, 0}, {-1, 0}, {-1, 0}}}, {1, 1, 1, 1}, 120,
         {3, 2, 1, 1}, {47, 0, 0, 0}, {0, 10, 130, 65}, {0, 0, 0, 0}, 0, 0, 0},
        {0, 8, "Guardian of the forest I", {{{38, 4}, {33, 3}, {3, 3}, {47, 3}}}, {1, 1, 2, 3}, 300,
         {1, 1, 0, 1}, {0, 0, 0, 0}, {130, 195, 0, 195}, {0, 1, 3, 2}, 6, 2, 1},
        {1, 5, "The warrior of wild", {{{2, 5}, {35, 6}, {34, 2}, {44, 4}}}, {2, 3, 4, 5}, 300,
         {3, 0, 1, 1}, {2, 0, 0, 0}, {0, 0, 260, 260}, {0, 0, 2, 3}, 0, 0, 1},
        {2, 7, "Prototype", {{{15, 14}, {11, 6}, {12, 4}, {44, 6}}}, {4, 4, 5, 6}, 300,
         {3, 0, 1, 1}, {37, 0, 0, 0}, {0, 0, 650, 234}, {1, 2, 0, 0}, 37, 1, 1},
        {3, 5, "A surprise attack", {{{35, 9}, {16, 6}, {11, 4}, {44, 8}}}, {7, 7, 8, 9}, 300,
         {0, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 1040, 448}, {1, 0, 3, 2}, 0, 1, 2},
        {4, 7, "The promise", {{{45, 6}, {14, 8}, {46, 4}, {44, 4}}}, {11, 12, 13, 14}, 330,
         {3, 0, 2, 1}, {45, 0, 0, 0}, {0, 0, 20, 436}, {1, 0, 3, 2}, 6, 1, 2},
        {5, 2, "The extortion", {{{17, 10}, {6, 8}, {18, 5}, {14, 4}}}, {13, 13, 14, 14}, 300,
         {1, 0, 1, 0}, {0, 0, 0, 0}, {260, 0, 390, 0}, {0, 0, 0, 3}, 0, 0, 0},
        {5, 8, "The commander-in-chief", {{{6, 11}, {17, 8}, {22, 2}, {8, 2}}}, {15, 16, 17, 17}, 300,
         {2, 0, 1, 1}, {0, 0, 0, 0}, {30, 0, 52, 429}, {0, 3, 2, 2}, 0, 0, 2},
        {6, 2, "Long waiting", {{{15, 20}, {9, 8}, {14, 4}, {16, 15}}}, {17, 18, 19, 19}, 300,
         {2, 0, 2, 1}, {0, 0, 0, 0}, {30, 0, 50, 591}, {0, 3, 0, 2}, 0, 0, 2},
        {7, 5, "The beast from space", {{{51, 10}, {53, 8}, {55, 8}, {52, 14}}}, {23, 23, 24, 25}, 360,
         {3, 0, 1, 1}, {51, 0, 0, 0}, {0, 0, 780, 653}, {0, 0, 2, 0}, 0, 0, 1},
        {8, 9, "Lost way", {{{59, 6}, {7, 8}, {58, 3}, {43, 3}}}, {33, 33, 34, 35}, 300,
         {3, 2, 2, 2}, {60, 0, 0, 0}, {0, 50, 60, 60}, {0, 3, 1, 2}, 60, 2, 2},
        {9, 9, "Base occupation", {{{64, 5}, {66, 4}, {63, 5}, {61, 6}}}, {40, 40, 41, 42}, 360,
         {3, 2, 2, 2}, {66, 0, 0, 0}, {0, 50, 60, 65}, {0, 2, 3, 1}, 66, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + "-" + std::to_string(c.stage));
        // The rows hold gold after the raise, so a value copied from the stage row will not match.
        // Type 1 marks gold, and the 1040 in 3-5 is 800 x 1.3.
        const StageDefinition d = stageDefinitionOf(c.region, c.stage);
        EXPECT_STREQ(d.title.english, c.title);
        EXPECT_EQ(groupsOf(d), c.groups);
        EXPECT_EQ(d.monLv, c.levels);
        EXPECT_EQ(d.sec_WaveTime, c.waveSec);
        EXPECT_EQ(d.rewardType, c.rewardType);
        EXPECT_EQ(d.rewardKind, c.rewardKind);
        EXPECT_EQ(d.rewardAmt, c.rewardAmt);
        EXPECT_EQ(d.missionType, c.missions);
        EXPECT_EQ(toInt(d.mission_UnitKind), c.missionKind);
        EXPECT_EQ(d.mission_UnitAmt, c.missionAmt);
        EXPECT_EQ(d.holdLine_pX, c.holdLine);
    }
}

// The stages whose timing is set by hand, as (first s, wave s, tick, %; boom-up off, on, tick,
// %; wave tick, wave %).
TEST(StageTableTest, HandSetTimingRows) {
    struct Case {
        int region, stage;
        bool boomUp;
        // The ten numbers follow the order in which the array got is filled in the loop below, so
        // a change to one needs the same change to the other.
        std::array<int32_t, 10> timing;
    };
    const Case cases[] = {
        {0, 0, false, {20, 120, 150, 100, 100, 5, 120, 100, 30, 85}},  // boom-up values stay the defaults
        {0, 5, true, {20, 240, 90, 95, 180, 10, 40, 80, 8, 100}},
        {4, 9, true, {5, 210, 60, 100, 15, 5, 23, 78, 8, 85}},
        {9, 4, true, {40, 360, 116, 45, 50, 6, 85, 45, 40, 90}},
        {9, 9, true, {15, 360, 200, 65, 120, 3, 145, 80, 25, 90}},
    };
    for (const Case& c : cases) {
        const StageDefinition d = stageDefinitionOf(c.region, c.stage);
        // Gathering the fields in one array makes a failure print all ten values side by side.
        const std::array<int32_t, 10> got = {d.sec_FirstAppear, d.sec_WaveTime, d.tick_Appear, d.per_Appear,
                                             d.sec_BoomUpOff,   d.sec_BoomUpOn, d.tick_BoomUp, d.per_BoomUp,
                                             d.tick_Wave,       d.per_Wave};
        EXPECT_EQ(got, c.timing) << c.region << "-" << c.stage;
        EXPECT_EQ(d.isBoomUp, c.boomUp);
    }
}

// Every other stage takes its region's rule: gentle at stage 0, hard at stage 9, evenly between.
TEST(StageTableTest, TimingRuleRunsFromTheGentleToTheHardEnd) {
    // Region 2 shows both ends of one rule. Its stage 0 has the slowest timing, and the boom-up
    // fields keep their defaults because the rule fills them for boom-up stages alone.
    const StageDefinition first = stageDefinitionOf(2, 0);  // no boom-up
    EXPECT_EQ(first.sec_FirstAppear, 40);
    EXPECT_EQ(first.tick_Appear, 200);
    EXPECT_EQ(first.per_Wave, 85);
    EXPECT_EQ(first.sec_BoomUpOff, 100);  // the default: not a boom-up stage
    const StageDefinition last = stageDefinitionOf(2, 9);  // boom-up
    // Compared with stage 0, the first enemy comes after 15 seconds instead of 40, and the appear
    // tick falls from 200 to 70, while the wave percentage rises from 85 to 100.
    EXPECT_EQ(last.sec_FirstAppear, 15);
    EXPECT_EQ(last.tick_Appear, 70);
    EXPECT_EQ(last.sec_BoomUpOff, 60);
    EXPECT_EQ(last.sec_BoomUpOn, 20);
    EXPECT_EQ(last.tick_BoomUp, 13);
    EXPECT_EQ(last.per_BoomUp, 90);
    EXPECT_EQ(last.per_Wave, 100);
    // 3-4: tick 115 - round(50 x 4 / 9) = 93; boom-up on 10 + round(8 x 4 / 9) = 14.
    const StageDefinition mid = stageDefinitionOf(3, 4);
    // Some values fall with the stage number and others rise. The step is rounded first and then
    // subtracted or added: 50 x 4 / 9 is 22.2, so 115 - 22 = 93, and 8 x 4 / 9 is 3.6, so 10 + 4 =
    // 14.
    EXPECT_EQ(mid.tick_Appear, 93);
    EXPECT_EQ(mid.sec_BoomUpOn, 14);

    for (int region = 0; region < kStageRegions; ++region) {
        for (int stage = 0; stage < kStagesPerRegion; ++stage) {
            const StageDefinition d = stageDefinitionOf(region, stage);
            // The wave time is not part of SpawnTiming, so it is not covered by this range check.
            // Stages with timing set by hand pass through the loop as well and must also stay
            // within their region's ranges.
            const SpawnTiming t{d.sec_FirstAppear, d.tick_Appear,  d.per_Appear, d.sec_BoomUpOff, d.sec_BoomUpOn,
                                d.tick_BoomUp,     d.per_BoomUp,   d.tick_Wave,  d.per_Wave};
            EXPECT_TRUE(timingInRanges(t, *regionRowOf(region), d.isBoomUp)) << region << "-" << stage;
        }
    }
}

// The lists of exceptions: boom-up stages, start BP, tutorial tiles, stages without tiles.
TEST(StageTableTest, ExceptionListsHoldExactlyTheirStages) {
    // Both directions are checked below: a listed stage must have the boom-up flag, and a stage
    // that is not listed must not. Region 1 has no such stage.
    const std::set<std::pair<int, int>> boomUp = {
        {0, 5}, {0, 6}, {2, 5}, {2, 6}, {2, 7}, {2, 9}, {3, 0}, {3, 1}, {3, 3}, {3, 4}, {3, 5}, {3, 7},
        {3, 9}, {4, 1}, {4, 3}, {4, 5}, {4, 7}, {4, 8}, {4, 9}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4},
        {5, 7}, {5, 8}, {5, 9}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 6}, {6, 7}, {6, 9}, {7, 0},
        {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 6}, {7, 7}, {7, 9}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4},
        {8, 7}, {8, 9}, {9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 7}, {9, 9}};
    // A stage that is not listed here starts with 5 BP.
    const std::map<std::pair<int, int>, int> startBP = {{{2, 9}, 50}, {{3, 0}, 20}, {{4, 0}, 200}, {{4, 9}, 100},
                                                        {{5, 1}, 30}, {{5, 3}, 20}, {{5, 7}, 50}};
    const std::map<std::pair<int, int>, TileType> tutorial = {
        {{0, 3}, TileFarm}, {{0, 4}, TileFarm}, {{1, 5}, TileFence}, {{1, 6}, TileFence}, {{2, 5}, TileFlare}};
    // A stage without tiles is a valid one. The test counts the empty lists exactly, so a list
    // lost by mistake shows up as a failure.
    const std::set<std::pair<int, int>> noTiles = {{0, 0}, {0, 1}, {0, 2}, {2, 2}};
    int overTen = 0;
    for (int region = 0; region < kStageRegions; ++region) {
        for (int stage = 0; stage < kStagesPerRegion; ++stage) {
            const std::pair<int, int> at{region, stage};
            const StageDefinition d = stageDefinitionOf(region, stage);
            EXPECT_EQ(d.isBoomUp, boomUp.count(at) == 1) << region << "-" << stage;
            // The map is asked with count() before at(), since at() throws for a stage that is not
            // in it.
            EXPECT_EQ(d.startBP, startBP.count(at) ? startBP.at(at) : 5) << region << "-" << stage;
            EXPECT_EQ(d.tutorialTileType, tutorial.count(at) ? tutorial.at(at) : TileNone) << region << "-" << stage;
            const std::size_t tiles = stageTilesOf(region, stage).size();
            EXPECT_EQ(tiles == 0, noTiles.count(at) == 1) << region << "-" << stage;
            // The comparison gives a bool that is added as 0 or 1, so this counts the stages with
            // more than ten tiles.
            overTen += tiles > 10;
        }
    }
    EXPECT_EQ(overTen, 16);
}

TEST(StageTableTest, TilesKeepTheirListAsGiven) {
    // Off the field and repeated cells stay in the list; the battle lays them in order.
    const std::vector<StageTile> rock = stageTilesOf(3, 1);
    ASSERT_EQ(rock.size(), 11u);
    EXPECT_EQ(rock.front(), (StageTile{TileFarm, 3, 0}));
    EXPECT_EQ(rock.back(), (StageTile{TileFlare, 4, 5}));
    // Cell 3, 3 is listed twice, first as a farm and then as a fence. Removing the repeat or
    // sorting the list would change what the battle lays down last.
    EXPECT_EQ(stageTilesOf(4, 5), (std::vector<StageTile>{
                                      {TileFarm, 1, 1}, {TileFarm, 3, 3}, {TileFence, 3, 1}, {TileFence, 3, 3}}));
    EXPECT_EQ(stageTilesOf(6, 4).size(), 20u);
    // A region or stage outside the table gives an empty list, so callers can loop over the result
    // without checking first.
    EXPECT_TRUE(stageTilesOf(10, 0).empty());
    EXPECT_TRUE(stageTilesOf(0, -1).empty());
}

// Entries by progress: 1, 2, 3, then 4 for 4 and 5; anything else is level 1, no reward, no mission.
TEST(StageTableTest, ProgressPicksItsEntry) {
    // Two stages are needed to tell the entries apart. The first has no reward at progress 1 and 2
    // and gold from 3 on, while the second has gold at 1 and 3 and none at 2 and 4.
    const StageDefinition surprise = stageDefinitionOf(3, 5);
    const StageDefinition extortion = stageDefinitionOf(5, 2);
    struct Case {
        int32_t prog;
        int32_t level;
        RewardType reward;
        int32_t gold;
        MissionType mission;
        RewardType extortionReward;
    };
    const Case cases[] = {
        {1, 7, RewardNone, 0, MissionProtect, RewardGold},
        {2, 7, RewardNone, 0, MissionNone, RewardNone},
        {3, 8, RewardGold, 1040, MissionMagicStones, RewardGold},
        {4, 9, RewardGold, 448, MissionHoldLine, RewardNone},
        {5, 9, RewardGold, 448, MissionHoldLine, RewardNone},
        {0, 1, RewardNone, 0, MissionNone, RewardNone},
        {6, 1, RewardNone, 0, MissionNone, RewardNone},
        {-1, 1, RewardNone, 0, MissionNone, RewardNone},
    };
    // The capture has to exist before the look-ups run, because their log lines are counted at the
    // end of each pass.
    eng::LogCapture log;
    for (const Case& c : cases) {
        // Without clearing, lines from an earlier case would be added to the count of the next
        // one.
        log.clear();
        EXPECT_EQ(surprise.monLvFor(c.prog), c.level) << c.prog;
        const StageReward reward = surprise.rewardFor(c.prog);
        EXPECT_EQ(reward.type, c.reward) << c.prog;
        EXPECT_EQ(reward.amount, c.gold) << c.prog;
        EXPECT_EQ(surprise.missionFor(c.prog), c.mission) << c.prog;
        EXPECT_EQ(extortion.rewardFor(c.prog).type, c.extortionReward) << c.prog;
        // Four look-ups run in each pass, three on the first stage and one on the second. A
        // progress outside 1 to 5 logs one line for each of them, and a valid one logs nothing.
        EXPECT_EQ(log.lines().size(), c.prog >= 1 && c.prog <= 5 ? 0u : 4u) << c.prog;
    }
    // A card reward names its kind.
    const StageReward cardReward = stageDefinitionOf(0, 0).rewardFor(1);
    EXPECT_EQ(cardReward.type, RewardCard);
    // The same card appears as the number 47 in the reward kinds of the 0-0 sample row.
    EXPECT_EQ(cardReward.kind, UnitKind::LizardMan);
}

TEST(StageTableTest, OutsideTheTableTheDefaultsStay) {
    // The three places lie past the last region, before the first one and past the last stage.
    // 0-10 matters most: a table indexed by region x 10 + stage without a range check would give
    // the first stage of region 1.
    for (const auto& [region, stage] : {std::pair{10, 0}, std::pair{-1, 3}, std::pair{0, 10}}) {
        const StageDefinition d = stageDefinitionOf(region, stage);
        // These default groups are real enemies, kind 7 in amounts of 5, 2, 1 and 1, unlike an
        // empty group in a table row, which is -1 x 0.
        EXPECT_EQ(groupsOf(d), (Groups{{{7, 5}, {7, 2}, {7, 1}, {7, 1}}}));
        EXPECT_EQ(d.rewardType, (Four{0, 0, 0, 0}));
        EXPECT_EQ(d.missionType, (Four{0, 0, 0, 0}));
        EXPECT_EQ(d.monLv, (Four{1, 2, 3, 4}));
        EXPECT_EQ(d.sec_WaveTime, 300);
        EXPECT_EQ(d.bgType, BGForest1);
        // The default title and story are a single space, not an empty string, so a check for
        // emptiness does not recognise a missing stage. The null row below does.
        EXPECT_STREQ(d.title.english, " ");
        EXPECT_STREQ(d.story.korean, " ");
        EXPECT_EQ(stageRowOf(region, stage), nullptr);
    }
}

TEST(StageTableTest, GoldRisesToThirteenTenthsTruncated) {
    // 336 x 1.3 is 436.8 and gives 436, 345 x 1.3 is 448.5 and gives 448, and 503 x 1.3 is 653.9
    // and gives 653, so nothing is ever rounded up.
    const std::pair<int32_t, int32_t> cases[] = {{50, 65}, {336, 436}, {503, 653}, {100, 130}, {345, 448}, {0, 0}};
    for (const auto& [amount, raised] : cases) EXPECT_EQ(raisedGold(amount), raised) << amount;
    // Gems are not raised.
    EXPECT_EQ(stageDefinitionOf(3, 8).rewardAmt, (Four{10, 20, 40, 10}));
}

// n x (r mod 90 / 100 + 0.4), truncated, then at least 1 and at most n.
TEST(StageTableTest, RandomCutStaysBetweenTwoFifthsAndTheAmount) {
    struct Case {
        int32_t amount;
        uint32_t r;
        int32_t cut;
    };
    // With 10 enemies, 59 gives 10 x 0.99 = 9.9 and so 9, 60 gives exactly 10, and 89 would give
    // 12.9 but is held at 10. A remainder of 90 starts again at 0 and gives 4.
    const Case cases[] = {
        {10, 0, 4},   {10, 90, 4},  {10, 59, 9},  {10, 60, 10}, {10, 89, 10},
        {1, 0, 1},    {1, 89, 1},   {0, 0, 0},    {0, 60, 0},   {3, 0, 1},
        {12, 0xFFFFFFFFu, 12},  // r mod 90 = 75: 12 x 1.15 = 13.8, held at the amount
        {20, 44, 16},           // 20 x 0.84 = 16.8
    };
    // The order of the two limits matters for an amount of 0. Raising to at least 1 comes first
    // and the cap at the amount second, so an empty group stays empty.
    for (const Case& c : cases) EXPECT_EQ(cutEnemyAmount(c.amount, c.r), c.cut) << c.amount << " " << c.r;
}

TEST(StageTableTest, ChapterTitlesAndMusicByRegion) {
    // The chapter number shown is the region number plus one, so region 9 is chapter 10.
    EXPECT_STREQ(chapterTitleOf(0).english, "[g]Chapter 1[/] Guardians of the Forest");
    EXPECT_STREQ(chapterTitleOf(9).korean, "[g]제10장[/]  거대한 괴물들");
    EXPECT_STREQ(chapterTitleOf(4).japanese, "[g]第5章[/]  獣の土地");
    EXPECT_STREQ(chapterMusicOf(4), "Sound/bgm_factory.mp3");
    // A region outside the table gets a dash in place of its number and the forest music, so the
    // caller has a title and a track in any case.
    EXPECT_STREQ(chapterTitleOf(10).english, "[g]Chapter -[/] Unknown");
    EXPECT_STREQ(chapterTitleOf(-1).japanese, "[g]第-章[/]  アンノウン");
    EXPECT_STREQ(chapterMusicOf(-1), "Sound/bgm_forest.mp3");
}

}  // namespace
