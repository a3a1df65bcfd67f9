#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/battle/lane/WaveFixture.h"

namespace {

class ClockTest : public WaveFixture {
protected:
    static bool bannerShown(const char* animation) {
        return eng::ResourceRegistry::getInstance().wasAnimationRequested(animation,
                                                                          "ObbImg2/UISpn/uisp_07_victory.json");
    }
};

TEST_F(ClockTest, BattleSecondsCountFromTheStartUntilTheEnd) {
    BattleLayer* battle = startedStage();
    queue(battle, UnitKind::LizardMan);  // keeps the stage from clearing
    battle->isBattleStarted = false;
    clockTicks(battle, 3);
    EXPECT_EQ(battle->curSec_Battle, 0);
    battle->isBattleStarted = true;
    clockTicks(battle, 64);
    EXPECT_EQ(battle->curSec_Battle, 64);
    battle->isBattleEnded = true;
    clockTicks(battle, 3);
    EXPECT_EQ(battle->curSec_Battle, 64);
}

// The label shows minutes and seconds only while it is visible.
TEST_F(ClockTest, TheSecondsLabelFollowsTheClockWhileShown) {
    BattleLayer* battle = startedStage();
    queue(battle, UnitKind::LizardMan);
    if (!battle->lb_StageSec) {
        battle->lb_StageSec = eng::Label::createWithSystemFont("M:0 - S:00", "Arial", 44);
        battle->addChild(battle->lb_StageSec, BattleLayer::kZIconColumn);
    }
    battle->lb_StageSec->setString("M:0 - S:00");
    battle->lb_StageSec->setVisible(false);
    battle->curSec_Battle = 64;
    clockTicks(battle, 1);
    EXPECT_EQ(battle->lb_StageSec->getString(), "M:0 - S:00");
    battle->lb_StageSec->setVisible(true);
    clockTicks(battle, 1);
    EXPECT_EQ(battle->lb_StageSec->getString(), "M:1 - S:06");
}

// On a stage that has them the phases alternate from the stage's choice (off 100 s): boom-up
// from battle second 100 to 104, then normal again; never in versus or without them.
TEST_F(ClockTest, TheClockSwitchesTheBoomUpPhases) {
    struct Case {
        const char* name;
        Lane lane;
        bool stageHasThem;
        bool switches;
    };
    for (const Case& c :
         {Case{"campaign", {}, true, true}, Case{"infinite", {.infinite = true}, true, true},
          Case{"no boom-up", {}, false, false}, Case{"versus", {.vs = true, .dummy = true}, true, false}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = startedStage(UnitKind::LizardMan, 1, c.lane);
        log->clear();
        queue(battle, UnitKind::LizardMan);
        battle->curStageSpr->isBoomUp = c.stageHasThem;
        battle->curStageSpr->sec_BoomUpOff = 100;
        battle->curStageSpr->sec_BoomUpOn = 5;
        battle->sec_BoomUpLeft = 100;
        clockTicks(battle, 99);
        EXPECT_FALSE(battle->isBoomUpOn);
        clockTicks(battle, 1);
        EXPECT_EQ(battle->isBoomUpOn, c.switches);
        clockTicks(battle, 4);
        EXPECT_EQ(battle->isBoomUpOn, c.switches);
        clockTicks(battle, 1);
        EXPECT_FALSE(battle->isBoomUpOn);
        EXPECT_EQ(battle->curSec_Battle, 105);
        EXPECT_EQ(logLines("붐업으로 전환!"), c.switches ? 1u : 0u);
        EXPECT_EQ(logLines("붐업 해체!"), c.switches ? 1u : 0u);
        battle->removeFromParent();
    }
}

// A campaign stage is cleared at the first tick that finds nothing of its enemies: none queued,
// none on the field and none still on the way into the queue. Infinite runs and versus never.
TEST_F(ClockTest, AStageIsClearedOnceNothingOfItsEnemiesIsLeft) {
    struct Case {
        const char* name;
        Lane lane;
        std::function<void(BattleLayer*)> setUp;
        bool cleared;
    };
    const Case cases[] = {
        {"all groups absent", {}, [](BattleLayer* b) { onlyGroup(b, 0, UnitKind::None, 0); }, true},
        {"one queued", {}, [](BattleLayer* b) { queue(b, UnitKind::LizardMan); }, false},
        {"one on the field",
         {},
         [](BattleLayer* b) { b->enemyUnitArray.pushBack(unitOfKind(b, UnitKind::LizardMan, false)); },
         false},
        {"the boss still to come", {}, [](BattleLayer* b) { onlyGroup(b, 3, UnitKind::Ogre, 1); }, false},
        {"infinite", {.infinite = true}, [](BattleLayer* b) { onlyGroup(b, 0, UnitKind::None, 0); }, false},
        {"versus", {.vs = true, .dummy = true}, [](BattleLayer* b) { onlyGroup(b, 0, UnitKind::None, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = startedStage(UnitKind::LizardMan, 1, c.lane);
        onlyGroup(battle, 0, UnitKind::None, 0);
        c.setUp(battle);
        battle->settingReadyEnemyArray();
        clockTicks(battle, 1);
        EXPECT_EQ(battle->isBattleEnded, c.cleared);
        EXPECT_EQ(battle->curSec_Battle, 1);
        frames(1);
        if (c.cleared) {
            EXPECT_TRUE(bannerShown("victory"));
        }
        battle->removeFromParent();
    }
}

// The boss group joins the queue 7.5 s after the start; the stage waits for it, and clears
// only once it has come, entered and left the field.
TEST_F(ClockTest, AStageWhoseQueueIsStillFillingIsNotCleared) {
    BattleLayer* battle = startedStage(UnitKind::Ogre, 1);
    onlyGroup(battle, 3, UnitKind::Ogre, 1);
    battle->settingReadyEnemyArray();
    for (int i = 0; i < 7; ++i) {
        seconds(1.0f);
        clockTicks(battle, 1);
    }
    EXPECT_TRUE(battle->readyEnemyArray.empty());
    EXPECT_FALSE(battle->isBattleEnded);
    seconds(1.0f);
    ASSERT_EQ(battle->readyEnemyArray.size(), 1u);
    clockTicks(battle, 1);
    EXPECT_FALSE(battle->isBattleEnded);

    UnitSprite* boss = battle->readyEnemyArray.front();
    battle->enemyUnitArray.pushBack(boss);
    battle->readyEnemyArray.eraseObject(boss);
    clockTicks(battle, 1);
    EXPECT_FALSE(battle->isBattleEnded);
    battle->enemyUnitArray.eraseObject(boss);
    clockTicks(battle, 1);
    EXPECT_TRUE(battle->isBattleEnded);
    const int32_t endedAt = battle->curSec_Battle;
    clockTicks(battle, 2);
    EXPECT_EQ(battle->curSec_Battle, endedAt);
}

// A mission that failed still clears, with the failed banner.
TEST_F(ClockTest, AClearAfterAFailedMissionShowsTheFailedBanner) {
    BattleLayer* battle = startedStage();
    onlyGroup(battle, 0, UnitKind::None, 0);
    battle->curMissionType = 2;
    battle->isMissionOK = false;
    clockTicks(battle, 1);
    EXPECT_TRUE(battle->isBattleEnded);
    frames(1);
    EXPECT_TRUE(bannerShown("mfail"));
}

// At the clear every unit left on the field stops where it is and plays its wait motion.
TEST_F(ClockTest, AtTheClearTheUnitsOnTheFieldWait) {
    BattleLayer* battle = startedStage();
    onlyGroup(battle, 0, UnitKind::None, 0);
    std::vector<UnitSprite*> units;
    for (int32_t row : {1, 3}) {
        UnitSprite* unit = unitOfKind(battle, UnitKind::Soldier, true);
        battle->engageUnit(unit, 2, row, true);
        battle->myUnitArray.pushBack(unit);
        units.push_back(unit);
    }
    units[0]->run_SpMo_walk();
    units[1]->run_SpMo_attack_1();
    for (UnitSprite* unit : units) unit->runAction(eng::MoveBy::create(10.0f, eng::Vec2(100, 0)));
    clockTicks(battle, 1);
    ASSERT_TRUE(battle->isBattleEnded);
    for (UnitSprite* unit : units) {
        EXPECT_EQ(unit->curMotion, UnitMotion::Wait);
        ASSERT_NE(unit->skell_Node, nullptr);
        EXPECT_EQ(unit->skell_Node->getAnimationName(), "wait");
        EXPECT_EQ(unit->curActState, UnitActState::Stone);
        EXPECT_EQ(unit->getNumberOfRunningActions(), 0u);
    }
}

// With nothing on the field and no crowd an apple drops on a tile at every tick; it needs a
// started battle that has not ended.
TEST_F(ClockTest, ApplesDropOnATileWhileTheBattleRuns) {
    struct Case {
        const char* name;
        bool started, ended;
        std::size_t drops;
    };
    for (const Case& c :
         {Case{"running", true, false, 1}, Case{"not started", false, false, 0}, Case{"ended", true, true, 0}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = startedStage();
        battle->isBattleStarted = c.started;
        battle->isBattleEnded = c.ended;
        battle->cnt_UnitsOnField = 0;
        battle->sche_Event_AddBPItem(0);
        ASSERT_EQ(battle->dropItemArray.size(), c.drops);
        if (c.drops) {
            const ItemSprite* apple = battle->dropItemArray.front();
            EXPECT_EQ(apple->itemKind, ItemKind::Apple);
            EXPECT_EQ(apple->ownType, OwnType::Nobody);
        }
        battle->removeFromParent();
    }
}

// Apples come less often the more items lie on the field and the more units stand on it; in
// versus at half the rate.
TEST_F(ClockTest, TheAppleChanceFallsWithItemsUnitsAndInVersus) {
    struct Case {
        const char* name;
        Lane lane;
        std::size_t items;
        int32_t units;
        int low, high;  // apples out of 400 tries
    };
    for (const Case& c :
         {Case{"3 items", {}, 3, 0, 250, 310}, Case{"10 items", {}, 10, 0, 0, 0}, Case{"50 units", {}, 0, 50, 0, 0},
          Case{"35 units", {}, 0, 35, 170, 230}, Case{"versus", {.vs = true, .dummy = true}, 0, 0, 170, 230}}) {
        SCOPED_TRACE(c.name);
        eng::Random::instance().seed(7);
        BattleLayer* battle = startedStage(UnitKind::LizardMan, 1, c.lane);
        battle->cnt_UnitsOnField = c.units;
        int apples = 0;
        for (int i = 0; i < 400; ++i) {
            while (battle->dropItemArray.size() < c.items)
                battle->droptemWithKind(OwnType::Nobody, ItemKind::Bread, 0, {900, 500}, 0);
            const std::size_t before = battle->dropItemArray.size();
            battle->sche_Event_AddBPItem(0);
            if (battle->dropItemArray.size() > before) {
                ++apples;
                ItemSprite* apple = battle->dropItemArray.back();
                battle->dropItemArray.eraseObject(apple);
                apple->removeFromParent();
            }
        }
        EXPECT_GE(apples, c.low);
        EXPECT_LE(apples, c.high);
        battle->removeFromParent();
    }
}

// An infinite run starts with its first stage's BP and keeps its BP at a refresh. The refresh
// starts the boom-up phase and the spawn count afresh, keeps the enemies queued and those still
// on their way into the queue, and 1.5 s later adds the new stage's enemies behind them.
TEST_F(ClockTest, TheInfiniteRefreshAddsTheNextStagesEnemiesToTheQueue) {
    BattleLayer* battle = startedStage(UnitKind::LizardMan, 2, {.infinite = true});
    EXPECT_EQ(battle->rs_BP, battle->curStageSpr->startBP);
    onlyGroup(battle, 3, UnitKind::Ogre, 2);
    battle->settingReadyEnemyArray();  // two ogres on their way, from 7.5 s on
    queue(battle, UnitKind::LizardMan, 3);
    battle->isBoomUpOn = true;
    battle->cnt_AppearTick = 77;
    battle->rs_BP = 55;
    const int32_t level = battle->lv_Infinite;
    const std::size_t oldComing = battle->enemyFillArray.size();
    ASSERT_GT(oldComing, 0u);

    battle->refreshStage_Infinite();
    EXPECT_EQ(logLines("BattleLayer::refreshStage_Infinite 호출"), 1u);
    EXPECT_GT(battle->lv_Infinite, level);
    EXPECT_EQ(battle->curSec_Battle, battle->curStageSpr->sec_WaveTime - 50 + level / 2);
    EXPECT_EQ(battle->rs_BP, 55);
    EXPECT_FALSE(battle->isBoomUpOn);
    EXPECT_EQ(battle->sec_BoomUpLeft, battle->curStageSpr->isBoomUp ? battle->curStageSpr->sec_BoomUpOff : 0);
    EXPECT_EQ(battle->cnt_AppearTick, 0);
    ASSERT_EQ(battle->readyEnemyArray.size(), 3u);
    EXPECT_EQ(battle->enemyFillArray.size(), oldComing);

    seconds(1.45f);
    EXPECT_EQ(battle->enemyFillArray.size(), oldComing);
    seconds(0.1f);
    const StageSprite& next = *battle->curStageSpr;
    const int32_t extra = std::min(battle->lv_Infinite / 4, 4);
    std::size_t expected = 0;
    float lastJoins = 0;
    int32_t group = 0;
    for (const auto& [kind, amount] :
         {std::pair{next.kind_Common, next.amt_Common}, std::pair{next.kind_Rare, next.amt_Rare},
          std::pair{next.kind_Special, next.amt_Special}, std::pair{next.kind_Boss, next.amt_Boss}}) {
        if (kind != UnitKind::None && amount > 0) {
            expected += static_cast<std::size_t>(amount + extra);
            lastJoins = std::max(lastJoins, group * 2.5f + static_cast<float>(amount + extra - 1) * 0.9f);
        }
        ++group;
    }
    EXPECT_EQ(battle->enemyFillArray.size() + battle->readyEnemyArray.size(), 3u + oldComing + expected);
    seconds(std::max(lastJoins, 7.5f + 0.9f) + 0.5f);
    EXPECT_TRUE(battle->enemyFillArray.empty());
    ASSERT_EQ(battle->readyEnemyArray.size(), 3u + oldComing + expected);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(battle->readyEnemyArray.at(i)->unitKind, toInt(UnitKind::LizardMan));
}

}  // namespace
