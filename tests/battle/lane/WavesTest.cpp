#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/field/GridRules.h"
#include "engine/Random.h"
#include "tests/battle/lane/WaveFixture.h"

namespace {

class WavesTest : public WaveFixture {
protected:
    std::vector<int32_t> queuedKinds(const BattleLayer* battle) const {
        std::vector<int32_t> kinds;
        for (const UnitSprite* u : battle->readyEnemyArray) kinds.push_back(u->unitKind);
        return kinds;
    }
};

// Common x 3 from 0 s, no Rare, Special x 1 from 5 s, Boss x 2 from 7.5 s, at the level of the
// stage's progress; the enemies join in the order of their times.
TEST_F(WavesTest, TheQueueFillsByGroupAndPlaceOnRealTime) {
    BattleLayer* battle = quietLane();
    StageSprite& stage = *battle->curStageSpr;
    stage.kind_Common = UnitKind::LizardMan;
    stage.amt_Common = 3;
    stage.kind_Rare = UnitKind::None;
    stage.amt_Rare = 4;
    stage.kind_Special = UnitKind::PigOrc;
    stage.amt_Special = 1;
    stage.kind_Boss = UnitKind::Ogre;
    stage.amt_Boss = 2;
    stage.monLv = {3, 5, 7, 9};
    setProgress(battle, 2);
    battle->settingReadyEnemyArray();
    EXPECT_EQ(battle->enemyFillArray.size(), 6u);
    EXPECT_EQ(logLines("+++ 현재 스테이지의 몬스터 레벨 : 5"), 1u);

    struct Step {
        float at;
        std::size_t queued;
    };
    float now = 0;
    for (const Step& step : {Step{0.05f, 1}, Step{0.85f, 1}, Step{0.95f, 2}, Step{1.85f, 3}, Step{4.95f, 3},
                             Step{5.05f, 4}, Step{7.45f, 4}, Step{7.55f, 5}, Step{8.35f, 5}, Step{8.45f, 6}}) {
        seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(battle->readyEnemyArray.size(), step.queued) << "at " << step.at << " s";
    }
    EXPECT_TRUE(battle->enemyFillArray.empty());
    const int32_t lizard = toInt(UnitKind::LizardMan), pig = toInt(UnitKind::PigOrc), ogre = toInt(UnitKind::Ogre);
    EXPECT_EQ(queuedKinds(battle), (std::vector<int32_t>{lizard, lizard, lizard, pig, ogre, ogre}));
    for (const UnitSprite* enemy : battle->readyEnemyArray) {
        EXPECT_FALSE(enemy->isParty);
        EXPECT_EQ(enemy->unitLevel, 5);
        EXPECT_EQ(enemy->getParent(), nullptr);  // not on the screen yet
    }
}

TEST_F(WavesTest, HowManyEnemiesTheQueueAwaitsByKindOfBattle) {
    struct Case {
        const char* name;
        Lane lane;
        int32_t lvInfinite;
        std::size_t fills;
    };
    for (const Case& c :
         {Case{"campaign", {}, 40, 4}, Case{"infinite, level 1", {.infinite = true}, 1, 4},
          Case{"infinite, level 10", {.infinite = true}, 10, 8}, Case{"versus", {.vs = true, .dummy = true}, 1, 0}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = quietLane(c.lane);
        onlyGroup(battle, 0, UnitKind::LizardMan, 3);
        battle->curStageSpr->kind_Boss = UnitKind::Ogre;
        battle->curStageSpr->amt_Boss = 1;
        battle->lv_Infinite = c.lvInfinite;
        battle->settingReadyEnemyArray();
        EXPECT_EQ(battle->enemyFillArray.size(), c.fills);
        battle->removeFromParent();
    }
}

// Enemies that cannot be built are neither queued nor left waiting; nothing else changes.
TEST_F(WavesTest, EnemiesThatCannotBeBuiltAreNotQueued) {
    BattleLayer* battle = quietLane();
    onlyGroup(battle, 0, UnitKind::LizardMan, 3);
    battle->buildUnit = &refuseUnit;
    const std::size_t preloaded = battle->preloadArray.size();
    battle->settingReadyEnemyArray();
    battle->addWaitingEnemy();
    seconds(3);
    EXPECT_TRUE(battle->readyEnemyArray.empty());
    EXPECT_TRUE(battle->enemyFillArray.empty());
    EXPECT_EQ(battle->preloadArray.size(), preloaded);
    EXPECT_EQ(logLines("적 유닛 생성 실패"), 3u);
}

// One idle enemy per group, bosses first, beyond the right edge and in no unit list; an
// infinite run loads the reinforcing Old Bomber only.
TEST_F(WavesTest, IdleEnemiesStandBeyondTheRightEdge) {
    struct Case {
        const char* name;
        Lane lane;
        std::vector<UnitKind> kinds;
    };
    for (const Case& c : {Case{"campaign", {}, {UnitKind::Ogre, UnitKind::LizardMan}},
                          Case{"infinite", {.infinite = true}, {UnitKind::OldBomber}},
                          Case{"versus", {.vs = true, .dummy = true}, {}}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = quietLane(c.lane);
        onlyGroup(battle, 0, UnitKind::LizardMan, 2);
        battle->curStageSpr->kind_Boss = UnitKind::Ogre;
        battle->curStageSpr->amt_Boss = 1;
        const std::size_t before = battle->preloadArray.size();
        battle->addWaitingEnemy();
        ASSERT_EQ(battle->preloadArray.size(), before + c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            const auto* idle = dynamic_cast<const UnitSprite*>(battle->preloadArray.at(before + i));
            ASSERT_NE(idle, nullptr);
            EXPECT_EQ(idle->unitKind, toInt(c.kinds[i]));
            EXPECT_EQ(idle->getParent(), battle);
            EXPECT_GE(idle->getPositionX(), 1920 + 560 - 1);
            EXPECT_FALSE(battle->enemyUnitArray.contains(idle));
        }
        battle->removeFromParent();
    }
}

// With the defaults (first appearance 20 s, every 120 ticks, 100 %) the first attempt comes
// 121 spawn ticks after battle second 20, 12.1 s at factor 1.0 and 3.025 s at 0.25, and the
// next 121 ticks later; in region 0 each attempt brings exactly one enemy.
TEST_F(WavesTest, TheFirstSpawnComes121TicksAfterTheFirstAppearance) {
    for (float factor : {1.0f, 0.25f}) {
        SCOPED_TRACE(factor);
        BattleLayer* battle = startedStage();
        ASSERT_EQ(battle->curStageSpr->sec_FirstAppear, 20);
        battle->curStageSpr->tick_Appear = 120;
        battle->curStageSpr->per_Appear = 100;
        battle->curRegion = 0;
        queue(battle, UnitKind::LizardMan, 4);
        battle->curSec_Battle = 20;
        battle->schedule(&BattleLayer::sche_Event_addEnemy, 0.1f * factor);
        const float attempt = 12.1f * factor;
        seconds(attempt - 0.05f);
        EXPECT_TRUE(battle->enemyUnitArray.empty());
        seconds(0.1f);
        EXPECT_EQ(battle->enemyUnitArray.size(), 1u);
        seconds(attempt - 0.1f);
        EXPECT_EQ(battle->enemyUnitArray.size(), 1u);
        seconds(0.1f);
        EXPECT_EQ(battle->enemyUnitArray.size(), 2u);
        EXPECT_EQ(battle->readyEnemyArray.size(), 2u);
        battle->removeFromParent();
    }
}

// Nothing spawns before the start, before the first appearance, in versus or after the end;
// those ticks are not even counted.
TEST_F(WavesTest, SpawnTicksCountOnlyWhileEnemiesMayCome) {
    struct Case {
        const char* name;
        Lane lane;
        bool started, ended;
        int32_t sec;
    };
    for (const Case& c :
         {Case{"before the start", {}, false, false, 30}, Case{"before 20 s", {}, true, false, 19},
          Case{"after the end", {}, true, true, 30}, Case{"versus", {.vs = true, .dummy = true}, true, false, 30}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = startedStage(UnitKind::LizardMan, 1, c.lane);
        queue(battle, UnitKind::LizardMan, 2);
        battle->isBattleStarted = c.started;
        battle->isBattleEnded = c.ended;
        battle->curSec_Battle = c.sec;
        spawnTicks(battle, 300);
        EXPECT_EQ(battle->cnt_AppearTick, 0);
        EXPECT_EQ(battle->readyEnemyArray.size(), 2u);
        battle->removeFromParent();
    }
}

TEST_F(WavesTest, BoomUpPhasesSpawnAtTheirOwnIntervalAndChance) {
    BattleLayer* battle = startedStage();
    StageSprite& stage = *battle->curStageSpr;
    stage.tick_Appear = 120;
    stage.tick_BoomUp = 40;
    stage.per_BoomUp = 100;
    queue(battle, UnitKind::LizardMan, 3);
    battle->curSec_Battle = 30;
    battle->isBoomUpOn = true;
    spawnTicks(battle, 40);
    EXPECT_TRUE(battle->enemyUnitArray.empty());
    spawnTicks(battle, 1);
    EXPECT_FALSE(battle->enemyUnitArray.empty());

    stage.per_BoomUp = 0;  // a draw of 0 still passes a chance of 0; the rest fail
    std::size_t out = battle->enemyUnitArray.size();
    int passed = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        spawnTicks(battle, 41);
        passed += battle->enemyUnitArray.size() > out ? 1 : 0;
        out = battle->enemyUnitArray.size();
    }
    EXPECT_EQ(passed, 0);
}

// A walking enemy enters at column 8 of a random row, 160 s to 320 s right of the tile, walks
// to 80 s left of column 0 and fades in for 1 s; a fixed one takes its tile and holds it.
TEST_F(WavesTest, ReleasedEnemiesTakeTheirTileAndFadeIn) {
    BattleLayer* battle = startedStage();
    queue(battle, UnitKind::LizardMan);
    UnitSprite* walker = battle->readyEnemyArray.front();
    ASSERT_FALSE(walker->isFixed);
    battle->curSec_Battle = 30;
    battle->curStageSpr->tick_Appear = 0;
    spawnTicks(battle, 1);
    ASSERT_TRUE(battle->enemyUnitArray.contains(walker));
    EXPECT_TRUE(battle->readyEnemyArray.empty());
    const TileSprite* tile = dynamic_cast<const TileSprite*>(walker->curTile);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->pX, 8);
    EXPECT_EQ(walker->lineY, tile->pY);
    EXPECT_FALSE(tile->isFilled);
    EXPECT_GE(walker->getPositionX(), std::floor(tile->getPositionX() + 160));
    EXPECT_LE(walker->getPositionX(), tile->getPositionX() + 320);
    EXPECT_LE(walker->getPositionY(), tile->getPositionY() - 17);
    EXPECT_GE(walker->getPositionY(), tile->getPositionY() - 63);
    EXPECT_EQ(walker->pos_Walk.x, std::trunc(battle->returnTileWith_pXpY(0, 0)->getPositionX() - 80));
    EXPECT_EQ(walker->pos_Walk.y, walker->getPositionY());
    EXPECT_EQ(walker->getParent(), battle);
    EXPECT_EQ(walker->getLocalZOrder(), grid_rules::fieldBandZ(walker->getPositionY(), 1.0f));
    EXPECT_FALSE(walker->is_Created);
    seconds(1.1f);
    EXPECT_TRUE(walker->is_Created);

    queue(battle, UnitKind::LittleBomber);
    UnitSprite* bomber = battle->readyEnemyArray.front();
    ASSERT_TRUE(bomber->isFixed);
    // Its appearance rule may find no tile at a try; it then waits at the end of the queue.
    for (int i = 0; i < 50 && !battle->enemyUnitArray.contains(bomber); ++i) spawnTicks(battle, 1);
    ASSERT_TRUE(battle->enemyUnitArray.contains(bomber));
    ASSERT_NE(bomber->curTile, nullptr);
    EXPECT_TRUE(bomber->curTile->isFilled);
    const eng::Vec2 at = bomber->curTile->getPosition();
    EXPECT_EQ(bomber->getPosition(), eng::Vec2(std::trunc(at.x), std::trunc(at.y)));
    EXPECT_EQ(bomber->pos_Walk, bomber->getPosition());
}

// Before the wave second a boss at the front goes to the back and uses the pass up; from the
// wave second on it may enter.
TEST_F(WavesTest, BossesAreHeldBackUntilTheWaveSecond) {
    BattleLayer* battle = startedStage(UnitKind::LizardMan, 1);
    battle->curStageSpr->kind_Boss = UnitKind::Ogre;
    battle->curStageSpr->amt_Boss = 1;
    battle->curStageSpr->tick_Appear = 0;
    battle->curStageSpr->tick_Wave = 0;
    battle->curStageSpr->per_Wave = 100;
    queue(battle, UnitKind::Ogre);
    battle->curSec_Battle = battle->curStageSpr->sec_WaveTime - 1;
    spawnTicks(battle, 10);
    EXPECT_TRUE(battle->enemyUnitArray.empty());
    EXPECT_EQ(battle->readyEnemyArray.size(), 1u);
    EXPECT_EQ(logLines("웨이브타임 전에 보스가 나오려고 해서 뒤로 보내고 continue"), 10u);

    battle->curSec_Battle += 1;
    battle->isShown_END_Wave = true;  // the warning has played
    spawnTicks(battle, 1);
    ASSERT_EQ(battle->enemyUnitArray.size(), 1u);
    EXPECT_EQ(battle->enemyUnitArray.front()->unitKind, toInt(UnitKind::Ogre));
}

// From the wave second the warning starts once; enemies wait for its end and then come one
// at a time, every tick_Wave + 1 ticks. With the queue empty at the wave second (every enemy
// on the field) the warning waits for an enemy to be back in the queue; an infinite run
// does not wait.
TEST_F(WavesTest, TheFinalWaveComesAfterItsWarningOneEnemyAtATime) {
    BattleLayer* battle = startedStage();
    StageSprite& stage = *battle->curStageSpr;
    stage.tick_Wave = 8;
    stage.per_Wave = 100;
    battle->curSec_Battle = stage.sec_WaveTime;
    battle->enemyUnitArray.pushBack(unitOfKind(battle, UnitKind::LizardMan, false));
    spawnTicks(battle, 20);
    EXPECT_FALSE(battle->isShown_WaveTime);

    queue(battle, UnitKind::LizardMan, 3);
    spawnTicks(battle, 1);
    EXPECT_TRUE(battle->isShown_WaveTime);
    battle->isShown_END_Wave = false;  // the warning plays on real time
    spawnTicks(battle, 50);
    EXPECT_EQ(battle->enemyUnitArray.size(), 1u);
    EXPECT_EQ(battle->cnt_AppearTick, 0);

    battle->isShown_END_Wave = true;
    for (std::size_t out = 1; out <= 3; ++out) {
        spawnTicks(battle, 8);
        EXPECT_EQ(battle->enemyUnitArray.size(), out);
        spawnTicks(battle, 1);
        EXPECT_EQ(battle->enemyUnitArray.size(), out + 1);
    }
    EXPECT_TRUE(battle->readyEnemyArray.empty());

    BattleLayer* infinite = startedStage(UnitKind::LizardMan, 1, {.infinite = true});
    infinite->curSec_Battle = infinite->curStageSpr->sec_WaveTime;
    spawnTicks(infinite, 1);
    EXPECT_TRUE(infinite->isShown_WaveTime);
}

// A bomber of the enemy does not go off within its reach of a protected unit on its row: with
// protected units on every row so spaced that each column lies within the reach, it never
// enters and keeps going back to the end of the queue; without the protect mission it enters.
TEST_F(WavesTest, BombersKeepAwayFromProtectedUnits) {
    struct Case {
        const char* name;
        UnitKind kind;
        std::vector<int32_t> guardColumns;
        int32_t mission;
        bool enters;
    };
    for (const Case& c : {Case{"little bomber", UnitKind::LittleBomber, {1, 4, 7}, 1, false},
                          Case{"old bomber", UnitKind::OldBomber, {2, 6}, 1, false},
                          Case{"little bomber, old bomber's spacing", UnitKind::LittleBomber, {2, 6}, 1, true},
                          Case{"hold-line mission", UnitKind::OldBomber, {2, 6}, 2, true}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = startedStage();
        battle->curStageSpr->tick_Appear = 0;
        battle->curSec_Battle = 30;
        battle->curMissionType = c.mission;
        for (int32_t row = 0; row < 5; ++row) {
            for (int32_t column : c.guardColumns) {
                UnitSprite* guarded = unitOfKind(battle, UnitKind::Farmer, true);
                guarded->curTile = battle->returnTileWith_pXpY(column, row);
                battle->missionUnitArray.pushBack(guarded);
            }
        }
        queue(battle, c.kind);
        UnitSprite* bomber = battle->readyEnemyArray.front();
        for (int i = 0; i < 60 && !battle->enemyUnitArray.contains(bomber); ++i) spawnTicks(battle, 1);
        EXPECT_EQ(battle->enemyUnitArray.contains(bomber), c.enters);
        EXPECT_EQ(battle->readyEnemyArray.contains(bomber), !c.enters);
        battle->removeFromParent();
    }
}

}  // namespace
