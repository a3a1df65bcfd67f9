/*
 * Plays the first steps of the campaign through the real scene registration, from the main menu to
 * the stage popup and on to the battle-ready screen. Each test writes a save, opens the menu, taps
 * its way forward and lets time pass so that animations and scene changes can finish before the
 * next screen is looked up. A new game passes through the prologue, while loading goes straight to
 * the map of the saved region.
 */
#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "campaign/EventLayer.h"
#include "campaign/StageConfirmLayer.h"
#include "campaign/StageEnemyIcon.h"
#include "campaign/StageSelectLayer.h"
#include "desktop/GameRegistration.h"
#include "engine/Menu.h"
#include "units/screens/BattleReadyLayer.h"
#include "state/services/DeviceLanguage.h"
#include "tests/state/screens/MenuFixture.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// The campaign's start with the shipped registration and no art, played by taps alone.
class CampaignStartTest : public MenuFixture {
protected:
    // The base fixture is set up first. The registry is emptied before registerGame() fills it, so
    // the scenes come from the shipped registration alone, and the language is fixed because the
    // tests compare English titles.
    void SetUp() override {
        MenuFixture::SetUp();
        DeviceLanguage::setCode("en_US.UTF-8");
        SceneRegistry::reset();
        registerGame();
    }
    void TearDown() override {
        // The language code is cleared so that it does not carry over into later tests.
        DeviceLanguage::setCode("");
        MenuFixture::TearDown();
    }
    void tapYes(const MainMenu* menu) {
        const eng::Node* yes = menu->getYesNoMenu()->getChildren().at(0);
        tapAt(yes->getPosition());
    }
    // A tap on the card of the first stage the map shows.
    StageConfirmLayer* tapFirstStage(StageSelectLayer* map) {
        // The card's position is relative to the map node, so the map's own position is added to
        // get the point to tap.
        tapAt(map->getStageSprArr().at(0)->getPosition() + map->getMapSpn()->getPosition());
        seconds(1.5f);
        return map->getConfirmLayer();
    }
};

TEST_F(CampaignStartTest, NewGamePlaysThePrologueIntoTheMapAndStageZeroOpensItsPopup) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    frames(10);
    tap(menu->getButton(MainMenu::NewGame));
    for (int i = 0; i < 3; ++i) tapYes(menu);  // three questions before the save is replaced
    seconds(0.6f);
    // The scene change has to be complete before running() is asked for the new layer.
    finishTransition();
    EventLayer* prologue = running<EventLayer>();
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->getCurStep(), 0);

    tapAt(prologue->getSkipNode()->getPosition());
    seconds(0.3f);
    finishTransition();
    StageSelectLayer* map = running<StageSelectLayer>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->curRegion, 0);
    EXPECT_TRUE(map->getTutorialPointer()->isVisible());  // a new game: "Select the stage."

    StageConfirmLayer* popup = tapFirstStage(map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTitleDial()->getText(), "Insidious looters");
    // Stage 0-0 has one enemy group that is not empty, so the popup shows a single icon.
    ASSERT_EQ(popup->getEnemyIcons().size(), 1u);
    EXPECT_EQ(popup->getEnemyIcons().at(0)->getKind(), UnitKind::LizardMan);
}

TEST_F(CampaignStartTest, LoadOpensTheMapOfTheSavedRegion) {
    storeSave([](PlayerState& s) {
        s.curBtType = 1;
        s.curRegion = 2;
        // Entry 20 is region 2, stage 0, with ten stages to a region. It has to fit curRegion,
        // since the test expects that stage first on the map.
        s.myStageArray_A_MEM.at(20)->prog = 1;
    });
    MainMenu* menu = openMenu();
    frames(10);
    tap(menu->getButton(MainMenu::LoadGame));
    seconds(0.6f);
    finishTransition();
    StageSelectLayer* map = running<StageSelectLayer>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getStageSprArr().at(0)->stageData->region, 2);
    StageConfirmLayer* popup = tapFirstStage(map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTitleDial()->getText(), "The city of cold night");
    // Go leads to the battle-ready screen of the chosen stage.
    seconds(1.0f);
    tapAt(popup->getButtonPosition(1));
    seconds(0.7f);
    finishTransition();
    BattleReadyLayer* ready = running<BattleReadyLayer>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->curRegion, 2);
}

}  // namespace
