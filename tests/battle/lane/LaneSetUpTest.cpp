#include <gtest/gtest.h>

#include "battle/hud/MissionUI.h"
#include "battle/hud/RadarSprite.h"
#include "battle/hud/SolarUI.h"
#include "battle/hud/StageTimerUI.h"
#include "engine/Label.h"
#include "tests/battle/lane/LaneCoreFixture.h"

namespace {

using LaneSetUpTest = LaneCoreFixture;

// The battle's own state and HUD as the set-up leaves them, whatever the save held.
TEST_F(LaneSetUpTest, StateAndHud) {
    PlayerState state;
    state.resetToFresh(false);
    state.curBtType = 2;
    state.rs_MaxBP = 50;
    SaveStore::saveGameData(state);
    BattleLayer* b = openLane();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->curBtType, 1);
    EXPECT_EQ(b->curHP_Wall, 1);
    EXPECT_EQ(b->rs_MaxBP, 9999);
    EXPECT_EQ(b->lv_Infinite, 1);
    EXPECT_EQ(b->pos_SummonIcon, eng::Vec2(120, 920));

    SolarUI* panel = nullptr;
    for (eng::Node* child : b->getChildren()) {
        if (auto* found = dynamic_cast<SolarUI*>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(480, 72));
    EXPECT_EQ(panel->getLocalZOrder(), BattleLayer::kZHud);
    ASSERT_NE(b->radarSpr, nullptr);
    EXPECT_EQ(b->radarSpr->getPosition(), eng::Vec2(680, 976));
    ASSERT_NE(b->missionUI, nullptr);
    EXPECT_EQ(b->missionUI->getPosition(), eng::Vec2(440, 1016));
    ASSERT_NE(b->lb_StageSec, nullptr);
    EXPECT_FALSE(b->lb_StageSec->isVisible());
    EXPECT_EQ(b->lb_StageSec->getString(), "M:0 - S:00");
    EXPECT_EQ(b->lb_StageSec->getPosition(), eng::Vec2(1480, 1040));
    EXPECT_EQ(b->stageTimerUI, nullptr);  // a campaign stage has no battle timer

    // The preloaded effect nodes are kept, never shown (the idle enemies beyond the right edge
    // are the only units among them on the screen).
    EXPECT_GE(b->preloadArray.size(), 13u);
    for (eng::Node* node : b->preloadArray) {
        if (dynamic_cast<UnitSprite*>(node)) continue;
        EXPECT_EQ(node->getParent(), nullptr);
    }
}

// Infinite runs and versus battles show the battle timer.
TEST_F(LaneSetUpTest, BattleTimerOutsideCampaignStages) {
    for (Lane lane : {Lane{false, false, true}, Lane{true, true, false}}) {
        BattleLayer* b = openLane(lane);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->stageTimerUI, nullptr);
        EXPECT_EQ(b->stageTimerUI->getPosition(), eng::Vec2(512, 1000));
        b->removeFromParent();
    }
}

// A stage without a mission starts its ready banner at once; the battle starts 5.9 s later, and
// the timers stop when the battle leaves the stage.
TEST_F(LaneSetUpTest, ReadyBannerThenTheStartAndTimersOnlyOnStage) {
    storeSave({{UnitKind::Fox}});
    BattleLayer* b = openLane();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getFadeOverlay()->getOpacity(), BattleBaseLayer::kDimOpacity);
    seconds(BattleBaseLayer::kReadySeconds - 0.1f);
    EXPECT_FALSE(b->isBattleStarted);
    seconds(0.2f);
    EXPECT_TRUE(b->isBattleStarted);
    EXPECT_TRUE(b->isScheduled(&BattleLayer::sche_Event_addEnemy));
    b->retain();
    b->removeFromParent();
    for (auto timer : {&BattleLayer::frameDraw, &BattleLayer::frameRefresh_ParamLabel,
                       &BattleLayer::reduce_SummonSec_Schedule, &BattleLayer::sche_Event_addEnemy,
                       &BattleLayer::sche_Event_AddBPItem, &BattleLayer::sche_BattleAddLogic}) {
        EXPECT_FALSE(b->isScheduled(timer));
    }
    b->release();
}

}  // namespace
