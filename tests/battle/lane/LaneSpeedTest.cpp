#include <gtest/gtest.h>

#include "app/SpineButton.h"
#include "battle/lane/LaneRules.h"
#include "engine/LabelBMFont.h"
#include "tests/battle/lane/LaneCoreFixture.h"

namespace {

class LaneSpeedTest : public LaneCoreFixture {
protected:
    // The three speed-bound timers at the factor, the others on real time.
    static void expectTimersAt(const BattleLayer* b, float factor, bool vs) {
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::reduce_SummonSec_Schedule), factor);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::sche_Event_addEnemy), 0.1f * factor);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::sche_Event_AddBPItem), 12.0f * factor);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::frameDraw), 0.0f);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::frameRefresh_ParamLabel), 0.04f);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::sche_BattleAddLogic), 5.0f);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::sche_CheckVSMaintain), vs ? 16.0f : -1.0f);
    }
};

// Versus runs at 1.0 and an infinite run at 0.5 whatever the stored mode; a campaign stage by
// its mode. Every timer, tile, icon and unit of the battle gets the factor when it comes on stage.
TEST_F(LaneSpeedTest, FactorByBattleAndModeReachesEveryTimer) {
    struct Case {
        const char* name;
        Lane lane;
        int32_t mode;
        float factor;
    };
    const Case cases[] = {
        {"x1", {}, 0, 1.0f},
        {"x2", {}, 1, 0.5f},
        {"x4", {}, 2, 0.25f},
        {"versus at x4", {true, true, false}, 2, 1.0f},
        {"versus at x2", {true, false, false}, 1, 1.0f},
        {"infinite at x1", {false, false, true}, 0, 0.5f},
        {"infinite at x4", {false, false, true}, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleLayer* b = startedLane({{UnitKind::Farmer, UnitKind::Fox}, c.mode}, c.lane);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->curBatSpdMulti, c.factor);
        expectTimersAt(b, c.factor, c.lane.vs);
        ASSERT_EQ(b->mySummonIconArray.size(), 2u);
        for (SummonIconSprite* icon : b->mySummonIconArray) EXPECT_FLOAT_EQ(icon->btSpdMulti, c.factor);
        // A battle second lasts the factor in real seconds.
        const int32_t before = b->curSec_Battle;
        seconds(3.0f);
        EXPECT_NEAR(b->curSec_Battle - before, 3.0f / c.factor, 1.0f);
        b->removeFromParent();
    }
}

// A change of speed during the battle re-arms the speed-bound timers and hands the factor to the
// tiles, both sides' icons and both sides' units; a mode out of range keeps the factor.
TEST_F(LaneSpeedTest, RefreshHandsTheFactorOutAndAModeOutOfRangeKeepsIt) {
    BattleLayer* b = startedLane({{UnitKind::Fox}});
    ASSERT_NE(b, nullptr);
    UnitSprite* mine = placeUnit(b, UnitKind::Soldier, true, 0, 1);
    UnitSprite* enemy = placeUnit(b, UnitKind::Soldier, false, 8, 2);
    SummonIconSprite* rivalIcon = SummonIconSprite::createWithDummy(UnitKind::Soldier);
    b->rivalSummonIconArray.pushBack(rivalIcon);
    TileSprite* flare = b->returnTileWith_pXpY(3, 3);
    flare->kind = TileType::Flare;

    b->refreshBtSpd(2);
    EXPECT_FLOAT_EQ(b->curBatSpdMulti, 0.25f);
    expectTimersAt(b, 0.25f, false);
    EXPECT_FLOAT_EQ(b->mySummonIconArray.at(0)->btSpdMulti, 0.25f);
    EXPECT_FLOAT_EQ(rivalIcon->btSpdMulti, 0.25f);
    EXPECT_FLOAT_EQ(mine->btSpdMulti, 0.25f);
    EXPECT_FLOAT_EQ(enemy->btSpdMulti, 0.25f);
    EXPECT_FLOAT_EQ(flare->getScheduledInterval(&TileSprite::sche_Event_tileAction), flare->getInterval() * 0.25f);
    EXPECT_EQ(b->lbBtSpd->getString(), "x4");
    EXPECT_EQ(b->lbBtSpd->getColor(), eng::Color3B(255, 50, 50));

    log->clear();
    b->refreshBtSpd(3);
    EXPECT_EQ(logLines("BattleLayer::changeBtSpd 범위에러 발생!"), 1u);
    EXPECT_FLOAT_EQ(b->curBatSpdMulti, 0.25f);
    expectTimersAt(b, 0.25f, false);
    EXPECT_EQ(b->lbBtSpd->getString(), "x4");
}

// The speed button of a campaign stage steps x1, x2, x4, x1 and saves the mode every time.
TEST_F(LaneSpeedTest, SpeedButtonCyclesAndSaves) {
    BattleLayer* b = startedLane({{UnitKind::Fox}});
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->spnBtSpd, nullptr);
    struct Step {
        int32_t mode;
        const char* label;
        float factor;
    };
    for (const Step& step : {Step{1, "x2", 0.5f}, Step{2, "x4", 0.25f}, Step{0, "x1", 1.0f}}) {
        SCOPED_TRACE(step.label);
        seconds(1.0f);  // the button's press motion has ended
        tapAt(b->spnBtSpd->getPosition());
        EXPECT_EQ(b->btSpdMode, step.mode);
        EXPECT_EQ(stored().btSpdMode, step.mode);
        EXPECT_EQ(b->lbBtSpd->getString(), step.label);
        EXPECT_FLOAT_EQ(b->getScheduledInterval(&BattleLayer::reduce_SummonSec_Schedule), step.factor);
    }
}

// In a versus battle and an infinite run the button is hidden and a tap on its place changes
// nothing.
TEST_F(LaneSpeedTest, HiddenButtonOutsideCampaignStages) {
    BattleLayer* b = startedLane({{UnitKind::Fox}}, {false, false, true});
    ASSERT_NE(b, nullptr);
    tapAt(b->spnBtSpd->getPosition());
    EXPECT_EQ(b->btSpdMode, 0);
    EXPECT_FLOAT_EQ(b->curBatSpdMulti, 0.5f);
}

TEST(LaneRulesTest, SpeedModesAndFactors) {
    EXPECT_EQ(lane_rules::nextSpeedMode(0), 1);
    EXPECT_EQ(lane_rules::nextSpeedMode(1), 2);
    EXPECT_EQ(lane_rules::nextSpeedMode(2), 0);
    EXPECT_EQ(lane_rules::nextSpeedMode(7), 0);
    EXPECT_FALSE(lane_rules::battleSpeedFor(false, false, -1).has_value());
    EXPECT_FALSE(lane_rules::battleSpeedFor(false, false, 3).has_value());
    EXPECT_EQ(lane_rules::battleSpeedFor(true, false, 9)->factor, 1.0f);
    EXPECT_EQ(lane_rules::battleSpeedFor(false, true, 9)->factor, 0.5f);
    EXPECT_EQ(lane_rules::battleSpeedFor(false, false, 0)->colour, eng::Color3B(173, 173, 173));
    EXPECT_EQ(lane_rules::battleSpeedFor(false, false, 1)->colour, eng::Color3B(255, 210, 28));
}

}  // namespace
