#include <gtest/gtest.h>

#include <algorithm>

#include "battle/lane/LaneRules.h"
#include "campaign/StageSprite.h"
#include "engine/Random.h"
#include "tests/battle/lane/LaneCoreFixture.h"

namespace {

using LaneFrameTest = LaneCoreFixture;

// A unit of the battle that has fallen and waits for the frame step to take it away.
UnitSprite* fallen(UnitSprite* unit) {
    unit->is_Died = true;
    return unit;
}

// Dead enemies first, then dead ports, then dead own units, one a frame; in a frame in which one
// leaves no unit walks and no projectile flies.
TEST_F(LaneFrameTest, OneRemovalPerFrameAndNothingMovesMeanwhile) {
    BattleLayer* b = startedLane({{UnitKind::Fox}});
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isBattleStarted);
    b->isShown_END_Wave = true;  // killed enemies stay dead
    UnitSprite* walker = placeUnit(b, UnitKind::Soldier, true, 0, 4);
    seconds(2.0f);  // it has appeared and walks
    UnitSprite* deadEnemyA = fallen(placeUnit(b, UnitKind::Soldier, false, 8, 0));
    UnitSprite* deadEnemyB = fallen(placeUnit(b, UnitKind::Soldier, false, 8, 1));
    UnitSprite* port = fallen(placeUnit(b, UnitKind::MagicPort, true, 0, 2));
    b->myUnitArray.eraseObject(port);
    b->myMagicPortArray.pushBack(port);
    UnitSprite* deadOwn = fallen(placeUnit(b, UnitKind::Soldier, true, 0, 3));
    // Held here, so that they can be looked at after the battle has let them go.
    const eng::RefPtr<UnitSprite> held[] = {deadEnemyA, deadEnemyB, port, deadOwn};

    struct Step {
        const char* gone;
        UnitSprite* unit;
    };
    for (const Step& step : {Step{"first enemy", deadEnemyA}, Step{"second enemy", deadEnemyB},
                             Step{"port", port}, Step{"own unit", deadOwn}}) {
        SCOPED_TRACE(step.gone);
        const float x = walker->getPositionX();
        frames(1);
        EXPECT_EQ(step.unit->getParent(), nullptr);
        EXPECT_EQ(walker->getPositionX(), x);
    }
    EXPECT_TRUE(b->enemyUnitArray.empty());
    EXPECT_FALSE(b->myMagicPortArray.contains(port));  // the five ports of the ready sequence stay
    EXPECT_EQ(b->myUnitArray.size(), 1u);
    const float x = walker->getPositionX();
    frames(1);
    EXPECT_GT(walker->getPositionX(), x);
}

// The frame step fails a protect mission when a guarded unit dies (outside versus) and a
// keep-the-stones mission when a port is taken away dead; other deaths leave the mission.
TEST_F(LaneFrameTest, DeathsThatFailTheMission) {
    struct Case {
        const char* name;
        Lane lane;
        int32_t mission;
        bool guarded;  // the dead unit is one the mission guards
        bool port;     // the dead unit is a magic port
        bool fails;
    };
    const Case cases[] = {
        {"guarded unit", {}, 1, true, false, true},
        {"summoned unit", {}, 1, false, false, false},
        {"guarded unit in versus", {true, true, false}, 1, true, false, false},
        {"port, stones mission", {}, 3, false, true, true},
        {"port, protect mission", {}, 1, false, true, false},
        {"guarded unit, stones mission", {}, 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* b = startedLane({{UnitKind::Fox}}, c.lane);
        ASSERT_NE(b, nullptr);
        b->curMissionType = c.mission;
        b->isMissionOK = true;
        const eng::RefPtr<UnitSprite> unit = placeUnit(b, c.port ? UnitKind::MagicPort : UnitKind::Farmer, true, 0, 2);
        if (c.port) {
            b->myUnitArray.eraseObject(unit);
            b->myMagicPortArray.pushBack(unit);
        }
        if (c.guarded) b->missionUnitArray.pushBack(unit);
        fallen(unit);
        frames(1);
        EXPECT_EQ(unit->getParent(), nullptr);
        // Only a protect mission keeps its list of guarded units.
        EXPECT_EQ(b->missionUnitArray.contains(unit), c.guarded && c.mission != 1);
        EXPECT_EQ(b->isMissionOK, !c.fails);
        b->removeFromParent();
    }
}

// A stage enemy killed before the final wave comes back to the end of the queue, alive with full
// HP at level 1 whatever the stage's level; after the final wave has begun, in versus, and for an
// enemy that is never recycled it is gone for good.
TEST_F(LaneFrameTest, KilledEnemiesComeBackOnlyBeforeTheFinalWave) {
    struct Case {
        const char* name;
        Lane lane;
        bool finalWave;
        bool noRecycle;
        bool recycled;
    };
    const Case cases[] = {
        {"stage before the final wave", {}, false, false, true},
        {"stage in the final wave", {}, true, false, false},
        {"never recycled", {}, false, true, false},
        {"versus", {true, true, false}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* b = startedLane({{UnitKind::Fox}}, c.lane);
        ASSERT_NE(b, nullptr);
        b->isShown_END_Wave = c.finalWave;
        b->curStageSpr->monLv = {7, 7, 7, 7};
        const std::size_t queued = b->readyEnemyArray.size();
        const eng::RefPtr<UnitSprite> enemy =
            b->addUnitCore(0, UnitKind::Soldier, 8, 1, 7, 0, 0, 0, 0, false, false, false, c.noRecycle);
        ASSERT_NE(enemy, nullptr);
        const int32_t levelOneHP = UnitSprite::create(true, nullptr, 1, LangType::English, BtType::Lane, nullptr, 0,
                                                      UnitKind::Soldier, 0, 0, false, false, false)
                                       ->maxHP;
        enemy->curHP = 0;
        fallen(enemy);
        frames(1);
        EXPECT_FALSE(b->enemyUnitArray.contains(enemy));
        EXPECT_EQ(enemy->getParent(), nullptr);
        if (c.recycled) {
            ASSERT_EQ(b->readyEnemyArray.size(), queued + 1);
            EXPECT_EQ(b->readyEnemyArray.back(), enemy);
            EXPECT_FALSE(enemy->is_Died);
            EXPECT_EQ(enemy->maxHP, levelOneHP);
            EXPECT_EQ(enemy->curHP, enemy->maxHP);
        } else {
            EXPECT_EQ(b->readyEnemyArray.size(), queued);
        }
        b->removeFromParent();
    }
}

// The wall's fall outside versus calls gameOver once and from then on the frame step stops
// before any unit moves; in versus it sends message 8 once and the battle goes on.
TEST_F(LaneFrameTest, WallDownEndsTheBattleOnce) {
    // Versus first: the campaign battle's loss leads away from this scene.
    BattleLayer* vs = startedLane({{UnitKind::Fox}}, {true, false, false});
    ASSERT_NE(vs, nullptr);
    vs->curHP_Wall = 0;
    seconds(1.0f);
    EXPECT_TRUE(vs->isGameOver);
    EXPECT_EQ(link.count(NetMsgType::K_NETMSG_WALLDOWN), 1u);
    vs->removeFromParent();

    BattleLayer* b = startedLane({{UnitKind::Fox}});
    ASSERT_NE(b, nullptr);
    // Held here: the game-over road replaces the scene the battle stands in.
    const eng::RefPtr<BattleLayer> held = b;
    const eng::RefPtr<UnitSprite> walker = placeUnit(b, UnitKind::Soldier, true, 0, 4);
    seconds(2.0f);
    b->curHP_Wall = 0;
    log->clear();
    frames(1);
    EXPECT_TRUE(b->isGameOver);
    const float x = walker->getPositionX();
    seconds(1.0f);
    EXPECT_EQ(logLines("GameLayer_frameDraw 에서 게임오버 플래그가 세워짐."), 1u);
    EXPECT_EQ(walker->getPositionX(), x);
}

// Every 5 s the battle counts the units on the field and its own fixed units; past the limit
// (40 on a stage) it sends 1 to n Old Bombers, n the fixed units over the limit and at least 2,
// each an enemy on the first free tile of a random row at the stage's first level, never
// recycled. Versus battles get none.
TEST_F(LaneFrameTest, OldBombersAgainstACrowdedField) {
    struct Case {
        const char* name;
        Lane lane;
        int32_t fixedUnits;
        int32_t most;  // 0: none come
    };
    const Case cases[] = {
        {"40 on a stage", {}, 40, 0},
        {"41 on a stage", {}, 41, 2},
        {"45 on a stage", {}, 45, 5},
        {"45 in versus", {true, true, false}, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* b = startedLane({{UnitKind::Fox}}, c.lane);
        ASSERT_NE(b, nullptr);
        b->curStageSpr->monLv[0] = 3;
        // Stacked on the first two columns, so that every row keeps free tiles.
        for (int32_t i = 0; i < c.fixedUnits; ++i) placeUnit(b, UnitKind::Farmer, true, i % 2, i % 5);
        placeUnit(b, UnitKind::Fox, true, 0, 0);
        int32_t fewest = 99;
        int32_t mostSent = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            eng::Random::instance().seed(seed);
            const std::size_t before = b->enemyUnitArray.size();
            b->sche_BattleAddLogic(0);
            const auto sent = static_cast<int32_t>(b->enemyUnitArray.size() - before);
            fewest = std::min(fewest, sent);
            mostSent = std::max(mostSent, sent);
            for (std::size_t i = before; i < b->enemyUnitArray.size(); ++i) {
                UnitSprite* bomber = b->enemyUnitArray.at(i);
                EXPECT_EQ(bomber->unitKind, static_cast<int32_t>(UnitKind::OldBomber));
                EXPECT_TRUE(bomber->isNoRecycle);
                const TileSprite* tile = static_cast<const TileSprite*>(bomber->curTile);
                ASSERT_NE(tile, nullptr);
                EXPECT_GE(tile->pX, 2);
            }
            // The bombers of this check leave again before the next one.
            while (b->enemyUnitArray.size() > before) {
                UnitSprite* bomber = b->enemyUnitArray.back();
                bomber->dropCurTile();
                b->enemyUnitArray.eraseObject(bomber);
                b->removeChild(bomber, true);
            }
        }
        // A versus battle also stands its base walls, three a side on free edges.
        const int32_t walls = c.lane.vs ? 3 : 0;
        EXPECT_EQ(b->cnt_OldBomber, c.fixedUnits + walls);
        EXPECT_EQ(b->cnt_UnitsOnField, c.fixedUnits + 1 + 2 * walls);
        EXPECT_EQ(fewest, c.most == 0 ? 0 : 1);
        EXPECT_EQ(mostSent, c.most);
        b->removeFromParent();
    }
}

// The check runs on its own every 5 s of real time, whatever the battle speed.
TEST_F(LaneFrameTest, UnitCountEveryFiveSeconds) {
    BattleLayer* b = startedLane({{UnitKind::Fox}, 2});
    ASSERT_NE(b, nullptr);
    placeUnit(b, UnitKind::Farmer, true, 1, 1);
    placeUnit(b, UnitKind::Soldier, false, 8, 3);
    b->cnt_UnitsOnField = 0;
    seconds(5.0f);
    EXPECT_EQ(b->cnt_UnitsOnField, 2);
    EXPECT_EQ(b->cnt_OldBomber, 1);
}

TEST(LaneRulesTest, OldBomberLimitsAndInfiniteGold) {
    EXPECT_EQ(lane_rules::oldBomberLimit(false, 90), 40);
    EXPECT_EQ(lane_rules::oldBomberLimit(true, 10), 21);
    EXPECT_EQ(lane_rules::oldBomberLimit(true, 119), 11);
    EXPECT_EQ(lane_rules::oldBomberLimit(true, 500), 10);
    EXPECT_EQ(lane_rules::oldBomberSpread(41, 40), 2);
    EXPECT_EQ(lane_rules::oldBomberSpread(45, 40), 5);
    // (level x (tier + 4) + (draw & 3) x 2) / 3 + 5, at most 150.
    EXPECT_EQ(lane_rules::infiniteGoldDrop(1, 0, 0), 6);
    EXPECT_EQ(lane_rules::infiniteGoldDrop(1, 0, 3), 8);
    EXPECT_EQ(lane_rules::infiniteGoldDrop(10, 5, 7), 37);
    EXPECT_EQ(lane_rules::infiniteGoldDrop(100, 5, 0), 150);
    EXPECT_EQ(lane_rules::infiniteGoldDrop(2000000000, 5, 0), 150);
    EXPECT_TRUE(lane_rules::dropsInfiniteGold(111));
    EXPECT_FALSE(lane_rules::dropsInfiniteGold(112));
}

// A killed enemy of an infinite run drops gold for the player on 12 draws out of 100.
TEST_F(LaneFrameTest, InfiniteEnemiesDropGoldSometimes) {
    BattleLayer* b = startedLane({{UnitKind::Fox}}, {false, false, true});
    ASSERT_NE(b, nullptr);
    auto goldDrops = [b] {
        return std::count_if(b->dropItemArray.begin(), b->dropItemArray.end(), [](const ItemSprite* item) {
            return item->ownType == OwnType::Mine && item->itemKind == ItemKind::Gold;
        });
    };
    int drops = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random::instance().seed(seed);
        const auto before = goldDrops();
        fallen(placeUnit(b, UnitKind::Soldier, false, 8, 2));
        frames(1);
        drops += goldDrops() > before;
    }
    EXPECT_GT(drops, 8);
    EXPECT_LT(drops, 45);
}

// A versus peer that sends no time sync for a whole 16 s period is taken as lost (after 16 to
// 32 s); a sync in every period keeps the battle alive; against the dummy nothing is checked.
TEST_F(LaneFrameTest, VersusKeepAlive) {
    const char* lost = "상대 연결 끊겼다고 판단해서";
    BattleLayer* b = startedLane({{UnitKind::Fox}}, {true, false, false});
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVSAlive);
    seconds(4.0f);
    for (int period = 0; period < 3; ++period) {
        seconds(8.0f);
        b->isVSAlive = true;  // a time sync at 12, 28 and 44 s
        seconds(8.0f);
    }
    // The checks at 16, 32 and 48 s each found a sync and cleared the flag.
    EXPECT_FALSE(b->isVSAlive);
    EXPECT_EQ(logLines(lost), 0u);
    EXPECT_FALSE(b->isDummyVS);
    seconds(16.0f);
    EXPECT_EQ(logLines(lost), 1u);  // the check at 64 s found none
    // The dummy versus AI takes the rival over; the units on the field stay.
    EXPECT_TRUE(b->isDummyVS);
    EXPECT_TRUE(link.dummy);
    EXPECT_EQ(b->rivalSummonIconArray.size(), BattleBaseLayer::kDeckSize);
    seconds(32.0f);
    EXPECT_EQ(logLines(lost), 1u);

    BattleLayer* dummy = startedLane({{UnitKind::Fox}}, {true, true, false});
    ASSERT_NE(dummy, nullptr);
    seconds(40.0f);
    EXPECT_TRUE(dummy->isVSAlive);
}

// Before the ready handshake the keep-alive gives the peer two whole periods; a handshake that
// completes in time starts the ordinary count, one that never does hands over at 32 s.
TEST_F(LaneFrameTest, VersusKeepAliveWaitsForTheHandshake) {
    const char* lost = "상대 연결 끊겼다고 판단해서";
    storeSave({{UnitKind::Fox}});
    BattleLayer* late = openLane({true, false, false});
    ASSERT_NE(late, nullptr);
    seconds(20.0f);  // the check at 16 s waited
    EXPECT_FALSE(late->isDummyVS);
    late->isReady_Rival = late->isReady_Ack = late->isReady_Me = true;
    frames(1);
    EXPECT_TRUE(late->isReady_Both);
    seconds(14.0f);  // the check at 32 s only clears the flag the handshake set
    EXPECT_FALSE(late->isDummyVS);
    EXPECT_EQ(logLines(lost), 0u);

    BattleLayer* silent = openLane({true, false, false});
    ASSERT_NE(silent, nullptr);
    seconds(31.0f);
    EXPECT_FALSE(silent->isDummyVS);
    seconds(2.0f);
    EXPECT_TRUE(silent->isDummyVS);
}

// The back key pauses and resumes; with the exit question open it answers No; in versus it
// does nothing.
TEST_F(LaneFrameTest, BackKey) {
    BattleLayer* b = startedLane({{UnitKind::Fox}});
    ASSERT_NE(b, nullptr);
    backend.pressBack();
    frames(1);
    EXPECT_TRUE(director()->isPaused());
    EXPECT_TRUE(b->sprPaused->isVisible());
    backend.pressBack();
    frames(1);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(b->sprPaused->isVisible());

    b->do_ExitBtnFunc(nullptr);
    ASSERT_TRUE(b->getPopupWindow()->isVisible());
    backend.pressBack();
    frames(1);
    EXPECT_FALSE(b->getPopupWindow()->isVisible());
    EXPECT_FALSE(director()->isPaused());

    BattleLayer* vs = startedLane({{UnitKind::Fox}}, {true, false, false});
    ASSERT_NE(vs, nullptr);
    b->removeFromParent();
    backend.pressBack();
    frames(1);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(vs->getPopupWindow()->isVisible());
}

}  // namespace
