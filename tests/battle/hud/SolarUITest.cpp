#include <gtest/gtest.h>

#include "battle/BattleRegistration.h"
#include "battle/hud/SolarUI.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "tests/battle/lane/LaneFixture.h"

namespace {

class SolarUITest : public LaneFixture {
protected:
    // A battle with that BP and its panel on stage at the panel's place.
    SolarUI* panelAt(int32_t bp) {
        battle = openLane();
        if (!battle) return nullptr;
        battle->rs_BP = bp;
        SolarUI* panel = SolarUI::create(battle);
        if (!panel) return nullptr;
        panel->setPosition(960 - 480, 72);
        battle->addChild(panel, BattleLayer::kZHud);
        return panel;
    }
    static std::string shown(const SolarUI* panel) { return panel->getNumberLabel()->getString(); }

    BattleLayer* battle = nullptr;
};

// Ticks every 0.1 s: the tick count to reach the BP is checked half a tick either side.
TEST_F(SolarUITest, CountsTowardTheBPOnItsTenthOfASecondTick) {
    struct Case {
        int32_t from, to;
        int ticks;
        const char* lastButOne;
    };
    const Case cases[] = {
        {5, 205, 2, "105"},
        {5, 150, 19, "149"},
        {20, 0, 13, "1"},  // a summon of 20: the BP is 0 at once, the panel counts down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        SolarUI* panel = panelAt(c.from);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(panel), std::to_string(c.from));  // the battle's BP from the start
        battle->rs_BP = c.to;
        seconds(0.1f * static_cast<float>(c.ticks) - 0.05f);
        EXPECT_EQ(shown(panel), c.lastButOne);
        seconds(0.1f);
        EXPECT_EQ(shown(panel), std::to_string(c.to));
        EXPECT_EQ(panel->getShownBP(), c.to);
        seconds(0.5f);
        EXPECT_EQ(shown(panel), std::to_string(c.to));
        battle->removeFromParent();
    }
}

TEST_F(SolarUITest, StandsStillOffStage) {
    SolarUI* panel = panelAt(5);
    ASSERT_NE(panel, nullptr);
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    battle->rs_BP = 205;
    seconds(1.0f);
    EXPECT_EQ(panel->getShownBP(), 5);
    battle->addChild(panel, BattleLayer::kZHud);
    panel->release();
    seconds(0.25f);
    EXPECT_EQ(panel->getShownBP(), 205);
}

// The pick-up's service: 0.3 s later the panel glows and dips twice in 0.4 s, back in place.
TEST_F(SolarUITest, PickUpShakeThroughTheRegistryDipsTwiceUnderAGlow) {
    registerBattleScenes();
    SolarUI* panel = panelAt(50);
    ASSERT_NE(panel, nullptr);
    const eng::Vec2 place = panel->getPosition();
    EXPECT_EQ(panel->getFlash()->getOpacity(), 0);
    EXPECT_EQ(panel->getFlash()->getBlendFunc(), eng::BlendFunc::ADDITIVE);

    SceneRegistry::call<SceneService::ShakeBpPanel>(panel);
    seconds(0.25f);
    EXPECT_EQ(panel->getPosition(), place);
    EXPECT_EQ(panel->getFlash()->getOpacity(), 0);
    seconds(0.15f);  // the bottom of the first dip, 12 below
    EXPECT_NEAR(panel->getPositionY(), place.y - 12, 1.5f);
    EXPECT_NEAR(panel->getFlash()->getOpacity(), 170, 20);
    seconds(0.2f);  // the second dip
    EXPECT_NEAR(panel->getPositionY(), place.y - 12, 1.5f);
    seconds(0.2f);
    EXPECT_EQ(panel->getPosition(), place);
    EXPECT_EQ(panel->getFlash()->getOpacity(), 0);

    // Any other node handed to the service is left alone.
    eng::Node* other = eng::Node::create();
    SceneRegistry::call<SceneService::ShakeBpPanel>(other);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

}  // namespace
