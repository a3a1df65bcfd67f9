/*
 * Follows a battle's stage from the save, the peer or a random draw to the sprite, tiles, BP,
 * timers and music it sets up. storeAt() writes the save that openBattle() then reads, so it has
 * to come first. Later calls to settingStageSprite() swap the stage of a battle that is already
 * open, and the tests check both what the new stage brings and that the old one has left the
 * layer.
 */
#include <set>
#include <tuple>

#include "campaign/StageSprite.h"
#include "engine/Random.h"
#include "engine/audio/AudioEngine.h"
#include "state/records/StageData_MEM.h"
#include "state/save/SaveStore.h"
#include "tests/battle/BattleFixture.h"

namespace {

class StageTest : public BattleFixture {
protected:
    // A fresh save at a current stage.
    static void storeAt(int32_t region, int32_t stageNo, int32_t bp = 0) {
        PlayerState state;
        // Starting from a fresh state leaves the stage and the BP as the only things a test
        // chooses.
        state.resetToFresh(false);
        state.curRegion = region;
        state.curStageNo = stageNo;
        state.rs_BP = bp;
        SaveStore::saveGameData(state);
    }
    static std::pair<int32_t, int32_t> stageOf(const FieldBattle* b) {
        return {b->curStageSpr->stageData->region, b->curStageSpr->stageData->stageNo};
    }
    // The special tiles of the grid as (pX, pY, kind).
    static std::set<std::tuple<int, int, TileType>> specialTiles(const FieldBattle* b) {
        // A set makes the comparison independent of the order in which the grid holds its tiles.
        std::set<std::tuple<int, int, TileType>> found;
        for (const TileSprite* t : b->tileArray) {
            if (t->kind != TileType::Plain) found.insert({t->pX, t->pY, t->kind});
        }
        return found;
    }
    static std::size_t stageChildren(const FieldBattle* b) { return childrenAtZ(b, BattleBaseLayer::kZStage).size(); }
};

using K = TileType;

// Stage 4-4 lays farms at (3, 0) and (3, 4), flares at (5, 1), (4, 2) and (5, 3), fences at
// (5, 0) and (5, 4).
TEST_F(StageTest, AStageBattleFightsOnThePlayersStageWithItsTilesAndBP) {
    storeAt(4, 4);
    FieldBattle* battle = openBattle();
    ASSERT_NE(battle->curStageSpr, nullptr);
    EXPECT_EQ(stageOf(battle), std::pair(4, 4));
    EXPECT_EQ(battle->curStageSpr->getParent(), battle);
    EXPECT_EQ(battle->curStageSpr->getLocalZOrder(), BattleBaseLayer::kZStage);
    EXPECT_EQ(battle->curStageSpr->getPosition(), eng::Vec2(-800, -800));
    // The save holds 0 BP here, so the amount comes from the stage.
    EXPECT_EQ(battle->rs_BP, battle->curStageSpr->startBP);
    EXPECT_EQ(specialTiles(battle), (std::set<std::tuple<int, int, K>>{{3, 0, K::Farm},
                                                                        {3, 4, K::Farm},
                                                                        {5, 1, K::Flare},
                                                                        {4, 2, K::Flare},
                                                                        {5, 3, K::Flare},
                                                                        {5, 0, K::Fence},
                                                                        {5, 4, K::Fence}}));
    // A fence occupies its tile as a unit would; a flare leaves it free.
    EXPECT_TRUE(battle->returnTileWith_pXpY(5, 0)->isFilled);
    EXPECT_FALSE(battle->returnTileWith_pXpY(5, 1)->isFilled);
    EXPECT_EQ(stageChildren(battle), 1u);
}

// The peer's stage, held within the table; both sides start with 20 BP; the left half's
// tiles are mirrored and the middle column fenced.
TEST_F(StageTest, VersusFightsOnThePeersStageMirrored) {
    // The player's own stage 1-1 and 3 BP must both lose out to the peer's stage and the versus
    // amount.
    storeAt(1, 1, 3);
    FakeReadyScreen ready;
    ready.region = 4;
    ready.zone = 4;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    EXPECT_EQ(stageOf(battle), std::pair(4, 4));
    EXPECT_EQ(battle->rs_BP, 20);
    EXPECT_EQ(battle->rs_RivalBP, 20);
    // Column x mirrors to 8 - x, so the farms of column 3 reappear in column 5 and replace the
    // fences that stage 4-4 has there. Its flare at (4, 2) gives way to the middle fence.
    std::set<std::tuple<int, int, K>> want = {{3, 0, K::Farm}, {5, 0, K::Farm}, {3, 4, K::Farm}, {5, 4, K::Farm}};
    for (int pY = 0; pY < 5; ++pY) want.insert({4, pY, K::Fence});
    EXPECT_EQ(specialTiles(battle), want);

    ready.region = 12;
    ready.zone = -3;
    // The link is asked again on each call: region 12 is held to 9 and zone -3 to 0.
    battle->settingStageSprite(false, false);
    EXPECT_EQ(stageOf(battle), std::pair(9, 0));
    EXPECT_EQ(stageChildren(battle), 1u);  // the earlier stage left the layer
}

TEST_F(StageTest, AStageTheRecordsLackFallsBackToTheFirstStage) {
    FieldBattle* battle = openBattle();
    battle->curRegion = 7;
    battle->curStageNo = 7;
    // The record of stage 7-7 is kept under 77; removing it alone leaves 0-0 to fall back on.
    battle->myStageArray_A_MEM.erase(77);
    battle->settingStageSprite(false, false);
    EXPECT_EQ(stageOf(battle), std::pair(0, 0));
    EXPECT_EQ(logLines("스테이지 7-7 기록이 없어 0-0 으로"), 1u);
    // With no records at all even the fallback is missing, so the battle ends up without a stage
    // and the earlier sprite is still taken away.
    battle->myStageArray_A_MEM.clear();
    battle->settingStageSprite(false, false);
    EXPECT_EQ(battle->curStageSpr, nullptr);
    EXPECT_EQ(stageChildren(battle), 0u);
}

TEST_F(StageTest, BoomUpStagesStartTheirTimer) {
    storeAt(5, 0);
    FieldBattle* battle = openBattle();
    ASSERT_TRUE(battle->curStageSpr->isBoomUp);
    EXPECT_EQ(battle->sec_BoomUpLeft, battle->curStageSpr->sec_BoomUpOff);
}

// An infinite run starts in regions 1 to 5 with its first stage's BP, which it keeps; a refresh
// starts the new stage shortly before its final wave, raises the level and the first enemy
// level with it.
TEST_F(StageTest, InfiniteRunsStartWithTheStageBPAndRefreshNearTheWave) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // The region is drawn while the battle opens, so the seed has to be set before that. Five
        // seeds give five repeatable draws.
        eng::Random::instance().seed(seed);
        // Neither region 0 nor the 77 BP of this save may show up in the run.
        storeAt(0, 0, 77);
        FieldBattle* battle = openBattle({.infinite = true});
        EXPECT_GE(stageOf(battle).first, 1);
        EXPECT_LE(stageOf(battle).first, 5);
        EXPECT_EQ(battle->rs_BP, battle->curStageSpr->startBP);
    }
    FieldBattle* battle = openBattle({.infinite = true});
    battle->lv_Infinite = 7;
    // Both flags are raised so that the refresh can be seen to clear them for the new stage's
    // wave.
    battle->isShown_WaveTime = true;
    battle->isShown_END_Wave = true;
    for (int i = 0; i < 2; ++i) battle->engageUnit(unitOf(battle, UnitKind::Farmer, true), 1, i, true);
    // The soldier is there to be left out: the starting second below is worked out with 2, the
    // number of farmers.
    battle->engageUnit(unitOf(battle, UnitKind::Soldier, true), 0, 3, true);
    battle->rs_BP = 55;
    battle->settingStageSprite(true, true);
    EXPECT_GE(stageOf(battle).first, 8);
    // The starting second uses level 7, the level before the refresh; only afterwards does it rise
    // to 10, which gives the first enemy level of 100.
    EXPECT_EQ(battle->curSec_Battle, stage_rules::refreshedBattleSecond(battle->curStageSpr->sec_WaveTime, 2, 7));
    EXPECT_EQ(battle->lv_Infinite, 10);
    EXPECT_EQ(battle->curStageSpr->monLv[0], 100);
    EXPECT_FALSE(battle->isShown_WaveTime);
    EXPECT_FALSE(battle->isShown_END_Wave);
    EXPECT_EQ(battle->rs_BP, 55);
    EXPECT_EQ(logLines("인피니트 모드 레벨 조정 : 100"), 1u);
}

TEST_F(StageTest, BattleMusicFollowsTheStageBackground) {
    storeAt(4, 4);
    FieldBattle* battle = openBattle();
    const std::string track = stage_rules::battleMusicFor(battle->curStageSpr->bgType);
    // The file exists before the switched-off call, so the silence there comes from the switch and
    // not from a missing track.
    writeFile(track, "x");
    battle->isBGMOn = 0;
    battle->refreshBGM();
    EXPECT_EQ(played(track), 0u);
    battle->isBGMOn = 1;
    battle->refreshBGM();
    EXPECT_EQ(played(track), 1u);
    EXPECT_FALSE(backend.audio().musicLoops());
}

}  // namespace
