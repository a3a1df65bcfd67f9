/*
 * Opens a campaign, an infinite and a dummy versus battle in turn and checks that each keeps the
 * ready screen's link and the flags it was created with, still unchanged after one frame.
 */
#include <gtest/gtest.h>

#include "tests/battle/lane/LaneFixture.h"

class LaneCreationTest : public LaneFixture {};

TEST_F(LaneCreationTest, EachKindOfLaneBattleIsMadeWithItsFlags) {
    struct Case {
        const char* name;
        Lane lane;
    };
    for (const Case& c : {Case{"campaign", {}}, Case{"infinite", {false, false, true}}, Case{"dummy versus", {true, true, false}}}) {
        SCOPED_TRACE(c.name);
        BattleLayer* battle = openLane(c.lane);
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->batRedLayer, &link);
        EXPECT_EQ(battle->isVSMode, c.lane.vs);
        EXPECT_EQ(battle->isDummyVS, c.lane.dummy);
        EXPECT_EQ(battle->isInfinite, c.lane.infinite);
        // The cases share one scene, so each battle leaves before the next opens.
        battle->removeFromParent();
    }
}
