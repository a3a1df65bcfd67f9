#include <gtest/gtest.h>

#include "battle/hud/MissionUI.h"
#include "engine/Sprite.h"
#include "tests/battle/lane/LaneFixture.h"

namespace {

class MissionUITest : public LaneFixture {};

// A backing and two marks at twice the screen scale, the marks 96 s right of it; the mark
// shown is the battle's mission flag, read again at each refresh.
TEST_F(MissionUITest, ShowsTheMarkOfTheBattlesMissionFlag) {
    struct Case {
        eng::Size screen;
        float s;
    };
    for (const Case& c : {Case{{1920, 1080}, 1.0f}, Case{{1280, 720}, 2.0f / 3}}) {
        SCOPED_TRACE(c.screen.width);
        start(c.screen);
        BattleLayer* battle = openLane();
        ASSERT_NE(battle, nullptr);
        battle->isMissionOK = false;
        MissionUI* indicator = MissionUI::create(battle);
        ASSERT_NE(indicator, nullptr);
        EXPECT_TRUE(requested("UI/missionUI/mission_bg.png"));
        EXPECT_FALSE(indicator->getOkMark()->isVisible());
        EXPECT_TRUE(indicator->getBadMark()->isVisible());
        for (const eng::Sprite* mark : {indicator->getOkMark(), indicator->getBadMark()}) {
            EXPECT_FLOAT_EQ(mark->getScale(), 2 * c.s);
            EXPECT_FLOAT_EQ(mark->getPositionX(), 96 * c.s);
            EXPECT_EQ(mark->getLocalZOrder(), 1);
        }
        battle->isMissionOK = true;
        indicator->refreshByBattleLayer();
        EXPECT_TRUE(indicator->getOkMark()->isVisible());
        EXPECT_FALSE(indicator->getBadMark()->isVisible());
        battle->isMissionOK = false;
        indicator->refreshByBattleLayer();
        EXPECT_TRUE(indicator->getBadMark()->isVisible());
    }
}

}  // namespace
