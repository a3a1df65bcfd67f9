#include <gtest/gtest.h>

#include "app/CurrentScreen.h"
#include "app/DialogWindow.h"
#include "campaign/StageConfirmLayer.h"
#include "engine/MenuItem.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/units/UnitsFixture.h"

namespace {

class ReadyScreenFlowTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        SceneRegistry::set<SceneTarget::MainMenu>([] { return RecordedScenes::made("MainMenu"); });
    }
    // The battle-ready screen with both starting cards formed.
    BattleReadyLayer* openFormed(bool isInfinite = false, int32_t btType = 1) {
        return openReady(false, isInfinite, [&](PlayerState& s) {
            s.curBtType = btType;
            form(s, {0, 1});
        });
    }
};

// The start button starts nothing while the formation is empty.
TEST_F(ReadyScreenFlowTest, StartButtonWaitsForAFormedCard) {
    BattleReadyLayer* screen = openReady(false, false);
    tap(screen->startBtn);
    seconds(1.0f);
    EXPECT_TRUE(RecordedBattles::calls.empty());
    EXPECT_FALSE(screen->isChangingScene());
    drag(onIcon(pageIcon(screen, 0)), slotPoint(screen, 0));
    EXPECT_EQ(screen->startBtn->getSkeleton()->getOpacity(), 255);
    seconds(1.0f);
    tap(screen->startBtn);
    seconds(0.6f);
    ASSERT_EQ(RecordedBattles::calls.size(), 1u);
}

// Campaign and infinite screens start the lane battle, a duel screen the duel: after the 0.56 s
// fade, with the screen as the battle's owner; the battle's scene replaces the screen's and keeps
// it alive beneath, so the stack stays one scene deep.
TEST_F(ReadyScreenFlowTest, StartButtonStartsTheBattleOfTheModeOverTheScreen) {
    struct Case {
        bool infinite;
        int32_t btType;
        const char* slot;
    };
    const Case cases[] = {{false, 1, "BattleLayer"}, {true, 1, "BattleLayer"}, {true, 2, "DuelLayer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        RecordedBattles::calls.clear();
        BattleReadyLayer* screen = openFormed(c.infinite, c.btType);
        eng::Scene* readyScene = director()->getRunningScene();
        const unsigned sounds = plays(BattleReadyLayer::kBattleInSound);
        tap(screen->startBtn);
        EXPECT_TRUE(screen->isChangingScene());
        EXPECT_EQ(plays(BattleReadyLayer::kBattleInSound), sounds + 1);
        EXPECT_EQ(stored().myCardArray_MEM.at(1)->is_Formed, 1);
        tap(screen->startBtn);  // refused during the fade
        seconds(0.5f);
        EXPECT_TRUE(RecordedBattles::calls.empty());
        seconds(0.1f);
        ASSERT_EQ(RecordedBattles::calls.size(), 1u);
        const RecordedBattles::Call& call = RecordedBattles::calls[0];
        EXPECT_EQ(call.slot, c.slot);
        EXPECT_EQ(call.owner, screen);
        EXPECT_FALSE(call.isVS);
        EXPECT_FALSE(call.isDummyVS);
        EXPECT_EQ(call.isInfinite, c.infinite);
        finishTransition();
        auto* battleScene = dynamic_cast<BattleScene*>(director()->getRunningScene());
        ASSERT_NE(battleScene, nullptr);
        EXPECT_EQ(battleScene->getReadyScene(), readyScene);
        EXPECT_EQ(director()->getSceneStackSize(), 1u);
        EXPECT_EQ(screen->curBattleLayer, battleScene->getChildren().front());
        EXPECT_EQ(CurrentScreen<BattleReadyLayer>::get(), screen);
    }
}

// Whatever replaces a finished battle lets the battle-ready screen beneath it go; a newer
// battle-ready screen stays the current one when the older goes.
TEST_F(ReadyScreenFlowTest, FinishedBattleReleasesTheScreenBeneath) {
    openFormed();
    tap(running<BattleReadyLayer>()->startBtn);
    seconds(0.6f);
    finishTransition();
    ASSERT_NE(CurrentScreen<BattleReadyLayer>::get(), nullptr);
    // The battle is quit: a new battle-ready screen replaces it.
    director()->replaceScene(BattleReadyLayer::createScene(false, false));
    frames(2);
    BattleReadyLayer* newer = running<BattleReadyLayer>();
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(CurrentScreen<BattleReadyLayer>::get(), newer);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    // A cleared stage leads to the region map: the last screen goes too.
    director()->replaceScene(eng::Scene::create());
    frames(2);
    EXPECT_EQ(CurrentScreen<BattleReadyLayer>::get(), nullptr);
}

// A battle that is not built yet: logged, and the screen comes back and starts again later.
TEST_F(ReadyScreenFlowTest, MissingBattleLeavesTheScreenWorking) {
    RecordedBattles::missing = true;
    BattleReadyLayer* screen = openFormed();
    tap(screen->startBtn);
    seconds(0.6f);
    EXPECT_EQ(RecordedBattles::calls.size(), 1u);
    EXPECT_EQ(logLines("the screen stays"), 1u);
    EXPECT_FALSE(screen->isChangingScene());
    seconds(3.0f);  // the start button's re-arm delay
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 0);
    tap(screen->startBtn);
    seconds(0.6f);
    EXPECT_EQ(RecordedBattles::calls.size(), 2u);
}

// Back (key or exit button): the campaign screen to the region map, the infinite, duel and
// versus screens to the main menu, after the 0.56 s fade; a second request is refused.
TEST_F(ReadyScreenFlowTest, BackLeadsToTheMapOrTheMenu) {
    struct Case {
        bool vs, infinite, key;
        const char* scene;
    };
    const Case cases[] = {
        {false, false, true, "StageSelectLayer"},
        {false, false, false, "StageSelectLayer"},
        {false, true, true, "MainMenu"},
        {true, false, true, "MainMenu"},
    };
    SceneRegistry::set<SceneTarget::RegionMap>([] { return RecordedScenes::made("StageSelectLayer"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        RecordedScenes::calls.clear();
        BattleReadyLayer* screen = openReady(c.vs, c.infinite);
        if (c.key) {
            back();
        } else {
            tapAt(screen->exitItem->getPosition());
        }
        EXPECT_TRUE(screen->isChangingScene());
        back();
        seconds(0.6f);
        EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{c.scene});
    }
}

// The other screens' tabs: a tab whose screen is not built yet brings the screen back; its own
// tab and the locked fusion tab do nothing; the shop is pushed over the screen and popped.
TEST_F(ReadyScreenFlowTest, TabsAndTheShop) {
    SceneRegistry::set<SceneTarget::Status>(nullptr);
    BattleReadyLayer* screen = openReady(false, false);
    EXPECT_TRUE(screen->menuFusion->getLockImage()->isVisible());
    tap(screen->menuBtRed);
    tap(screen->menuFusion);
    seconds(1.0f);
    EXPECT_FALSE(screen->isChangingScene());
    tap(screen->menuStatus);
    EXPECT_TRUE(screen->isChangingScene());
    seconds(0.6f);
    EXPECT_EQ(logLines("StatusLayer is not built yet"), 1u);
    EXPECT_FALSE(screen->isChangingScene());
    seconds(0.6f);
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 0);

    tapAt(onIcon(pageIcon(screen, 0)));
    ASSERT_NE(screen->activeCardMEM, nullptr);
    seconds(1.0f);
    tap(screen->menuShop);
    EXPECT_TRUE(screen->isOpeningShop);
    EXPECT_EQ(screen->activeCardMEM, nullptr);
    back();
    tapAt(onIcon(pageIcon(screen, 0)));
    EXPECT_EQ(screen->activeCardMEM, nullptr);  // refused while the shop opens
    seconds(0.6f);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"CashShopScene"});
    EXPECT_EQ(RecordedScenes::shopOwner, screen);
    finishTransition();
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    screen->closeShopScene(director()->getRunningScene());
    frames(2);
    EXPECT_FALSE(screen->isOpeningShop);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    seconds(1.0f);
    tapAt(onIcon(pageIcon(screen, 0)));
    EXPECT_NE(screen->activeCardMEM, nullptr);  // one touch, one answer after coming back
}

// While a card show runs the arrows, back and the shop do nothing.
TEST_F(ReadyScreenFlowTest, ACardShowBlocksTheScreen) {
    BattleReadyLayer* screen = openReady(false, false, [](PlayerState& s) { addCards(s, 20); });
    screen->isDrawingCard = 1;
    tap(screen->buttonRight);
    back();
    tap(screen->menuShop);
    seconds(1.0f);
    EXPECT_EQ(screen->curCardPage, 1);
    EXPECT_FALSE(screen->isOpeningShop);
    EXPECT_TRUE(RecordedScenes::calls.empty());
    screen->isDrawingCard = 0;
    press(screen->buttonRight);
    EXPECT_EQ(screen->curCardPage, 2);
}

// The unlock banners show once: selling on the first screen after stage 0-7 opens, fusion
// after 0-8 opens (which unlocks the tab); never on infinite or versus screens.
TEST_F(ReadyScreenFlowTest, UnlockBannersShowOnce) {
    auto opened = [](PlayerState& s) {
        for (std::size_t stage : {4u, 7u, 8u}) s.myStageArray_A_MEM.at(stage)->prog = 1;
    };
    BattleReadyLayer* infinite = openReady(false, true, opened);
    seconds(1.1f);
    EXPECT_FALSE(infinite->isOpenSellMenu);
    BattleReadyLayer* screen = openReady(false, false, opened);
    const unsigned sounds = plays(MenuLayer::kBannerSound);
    seconds(0.9f);
    EXPECT_FALSE(screen->isOpenSellMenu);
    seconds(0.2f);
    EXPECT_TRUE(screen->isOpenSellMenu);
    EXPECT_TRUE(screen->isOpenFusionMenu);
    EXPECT_FALSE(screen->menuFusion->getLockImage()->isVisible());
    EXPECT_EQ(plays(MenuLayer::kBannerSound), sounds + 2);
    back();
    seconds(0.6f);
    const PlayerState saved = stored();
    EXPECT_TRUE(saved.isOpenSellMenu);
    EXPECT_TRUE(saved.isOpenFusionMenu);
}

// The first stage's hint: drag a unit while one is left, then start the battle.
TEST_F(ReadyScreenFlowTest, FirstStageHintLeadsFromDraggingToStarting) {
    BattleReadyLayer* screen = openReady(false, false);
    DialogWindow* balloon = screen->getTutorialPointer();
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getText(), "Mount by dragging the unit.");
    EXPECT_NE(balloon->getChildByTag(BattleReadyLayer::kTutorialHandTag), nullptr);
    drag(onIcon(pageIcon(screen, 0)), slotPoint(screen, 0));
    EXPECT_EQ(balloon->getText(), "Mount by dragging the unit.");
    drag(onIcon(pageIcon(screen, 1)), slotPoint(screen, 1));
    EXPECT_EQ(balloon->getText(), "Start the battle!");
    EXPECT_EQ(balloon->getChildByTag(BattleReadyLayer::kTutorialHandTag), nullptr);
    // Past the first stage, or on a versus screen, there is no hint.
    EXPECT_FALSE(openReady(false, false, [](PlayerState& s) { s.myStageArray_A_MEM.at(1)->prog = 1; })
                     ->getTutorialPointer()
                     ->isVisible());
    EXPECT_FALSE(openReady(true, false)->getTutorialPointer()->isVisible());
}

TEST_F(ReadyScreenFlowTest, MusicOfTheScreen) {
    BattleReadyLayer* campaign = openReady(false, false, [](PlayerState& s) { s.isBGMOn = 1; });
    EXPECT_EQ(musicFile(), BattleReadyLayer::kMusic);
    EXPECT_FALSE(backend.audio().musicLoops());
    campaign->getAudioEngine()->stopBackgroundMusic();  // as the screen does when it leaves
    openReady(true, false, [](PlayerState& s) { s.isBGMOn = 1; });
    EXPECT_EQ(musicFile(), BattleReadyLayer::kVersusMusic);
}

// The road from the region map: the popup's go button opens the screen on the chosen stage,
// the two starting cards are formed by drag and the start button starts the stage battle.
TEST_F(ReadyScreenFlowTest, FromTheStagePopupToTheStageBattle) {
    writeRegionMap(0, twoRows());
    storeSave([](PlayerState& s) { s.myStageArray_A_MEM.at(1)->prog = 1; });
    StageSelectLayer* map = openMap();
    tapAt(cardAt(map, 1));
    seconds(2.2f);
    ASSERT_NE(map->getConfirmLayer(), nullptr);
    tapAt(map->getConfirmLayer()->getButtonPosition(1));
    seconds(0.6f);
    finishTransition();
    BattleReadyLayer* screen = running<BattleReadyLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isVS);
    EXPECT_FALSE(screen->isInfinite);
    ASSERT_NE(screen->curStageSpr, nullptr);
    EXPECT_EQ(screen->curStageSpr->stageData->stageNo, 1);
    ASSERT_EQ(screen->curPage_SumIcon_Arr.size(), 2u);
    drag(onIcon(pageIcon(screen, 1)), slotPoint(screen, 0));
    drag(onIcon(pageIcon(screen, 0)), slotPoint(screen, 3));
    EXPECT_EQ(slotsOf(*screen), (std::vector<int>{1, 0}));
    EXPECT_EQ(screen->myFaceKind, 40);
    seconds(1.0f);
    tap(screen->startBtn);
    seconds(0.6f);
    ASSERT_EQ(RecordedBattles::calls.size(), 1u);
    EXPECT_EQ(RecordedBattles::calls[0].slot, "BattleLayer");
    const PlayerState saved = stored();
    EXPECT_EQ(saved.curStageNo, 1);
    EXPECT_EQ(saved.myCardArray_MEM.at(1)->idxFormed, 0);
}

}  // namespace
