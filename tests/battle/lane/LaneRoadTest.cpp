/*
 * Plays the way from the main menu into a lane battle with the real screens, once through the
 * infinite button and once through the stage map and its popup. SetUp stores a save and registers
 * the real scenes, and each step then taps a button and takes the screen that is running
 * afterwards. The battle at the end must carry the right mode, link and starting BP, and must
 * start by itself once the ready time has passed.
 */
#include <gtest/gtest.h>

#include "actors/ActorsServices.h"
#include "battle/BattleRegistration.h"
#include "battle/lane/BattleLayer.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/StageConfirmLayer.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/services/DeviceLanguage.h"
#include "state/services/StateRegistration.h"
#include "tests/state/screens/MenuFixture.h"
#include "units/UnitsRegistration.h"
#include "units/screens/BattleReadyLayer.h"

namespace {

// The roads into a lane battle with the game's own screens, played by taps alone.
class LaneRoadTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        DeviceLanguage::setCode("en_US.UTF-8");
        // The registry is emptied before the real scenes go in; a reset after them would drop them
        // again.
        SceneRegistry::reset();
        registerStateScenes();
        registerActorsServices();
        registerCampaignScenes();
        registerUnitsScenes();
        registerBattleScenes();
        // A campaign save with both starting cards formed.
        storeSave([](PlayerState& s) {
            s.curBtType = 1;
            // Both tests compare the battle's BP with the stage's startBP, so a battle that took
            // over this stored value would show up.
            s.rs_BP = 77;  // what a battle left; no battle starts with it
            for (int32_t slot = 0; slot < 2; ++slot) {
                s.myCardArray_MEM.at(static_cast<std::size_t>(slot))->is_Formed = 1;
                s.myCardArray_MEM.at(static_cast<std::size_t>(slot))->idxFormed = slot;
            }
        });
    }
    void TearDown() override {
        // The language code is set outside the fixture, so it is cleared here to keep it from
        // reaching later tests.
        DeviceLanguage::setCode("");
        MenuFixture::TearDown();
    }
    // The screen the game changes to after a tap at the point (a button's fade, then the change).
    template <class Screen>
    Screen* after(eng::Vec2 tapped) {
        tapAt(tapped);
        seconds(0.7f);
        finishTransition();
        return running<Screen>();
    }
    // A button's position is relative to its parent, while a tap needs a point in world space.
    static eng::Vec2 at(const SpineButton* button) { return button->getParent()->convertToWorldSpace(button->getPosition()); }
};

TEST_F(LaneRoadTest, InfiniteButtonLeadsToAnInfiniteRun) {
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    frames(10);
    BattleReadyLayer* ready = after<BattleReadyLayer>(at(menu->getButton(MainMenu::Infinite)));
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->isInfinite);
    EXPECT_FALSE(ready->isVS);

    seconds(1.0f);
    BattleLayer* battle = after<BattleLayer>(at(ready->startBtn));
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isInfinite);
    EXPECT_FALSE(battle->isVSMode);
    // The battle holds the ready screen through its BattleReadyLink base, so the pointer is
    // converted to that type before the two are compared.
    EXPECT_EQ(battle->batRedLayer, static_cast<BattleReadyLink*>(ready));
    EXPECT_EQ(ready->curBattleLayer, battle);
    // One icon for each of the two cards that SetUp formed.
    EXPECT_EQ(battle->mySummonIconArray.size(), 2u);
    ASSERT_NE(battle->curStageSpr, nullptr);
    EXPECT_EQ(battle->rs_BP, battle->curStageSpr->startBP);
    EXPECT_FLOAT_EQ(battle->curBatSpdMulti, 0.5f);
    seconds(BattleBaseLayer::kReadySeconds);
    EXPECT_TRUE(battle->isBattleStarted);
}

TEST_F(LaneRoadTest, StagePopupLeadsToACampaignStage) {
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    frames(10);
    StageSelectLayer* map = after<StageSelectLayer>(at(menu->getButton(MainMenu::LoadGame)));
    ASSERT_NE(map, nullptr);
    // The card's position is relative to the map node, so the map's own offset is added to get the
    // point to tap.
    tapAt(map->getStageSprArr().at(0)->getPosition() + map->getMapSpn()->getPosition());  // stage 0's card
    seconds(2.5f);
    StageConfirmLayer* popup = map->getConfirmLayer();
    ASSERT_NE(popup, nullptr);
    BattleReadyLayer* ready = after<BattleReadyLayer>(popup->getButtonPosition(1));
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->isInfinite);

    seconds(1.0f);
    BattleLayer* battle = after<BattleLayer>(at(ready->startBtn));
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->isInfinite);
    EXPECT_FALSE(battle->isVSMode);
    ASSERT_NE(battle->curStageSpr, nullptr);
    EXPECT_EQ(battle->curStageSpr->stageData->region, 0);
    EXPECT_EQ(battle->curStageSpr->stageData->stageNo, 0);
    EXPECT_EQ(battle->rs_BP, battle->curStageSpr->startBP);
    EXPECT_EQ(battle->tileArray.size(), 45u);
    seconds(BattleBaseLayer::kReadySeconds);
    EXPECT_TRUE(battle->isBattleStarted);
}

}  // namespace
