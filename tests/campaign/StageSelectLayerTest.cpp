#include <gtest/gtest.h>

#include "app/SpineButton.h"
#include "campaign/RegionMapRules.h"
#include "engine/LabelAtlas.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ResourceRegistry.h"
#include "state/screens/CheatWarnLayer.h"
#include "tests/campaign/CampaignFixture.h"

namespace {

class StageSelectLayerTest : public CampaignFixture {
protected:
    // Taps the card and waits for the popup and its pop-in.
    StageConfirmLayer* openPopup(StageSelectLayer* map, int stageNo) {
        tapAt(cardAt(map, stageNo));
        seconds(2.2f);
        return map->getConfirmLayer();
    }
};

// Opens the first stage of each listed region.
void openRegions(PlayerState& s, std::initializer_list<int> regions) {
    for (int region : regions) s.myStageArray_A_MEM.at(static_cast<std::size_t>(region * 10))->prog = 1;
}

TEST_F(StageSelectLayerTest, BuildsTheSavedRegionWithItsCardsTitleMusicAndLocks) {
    writeRegionMap(0, twoRows());
    storeSave([](PlayerState& s) { s.myStageArray_A_MEM.at(1)->prog = 1; });
    StageSelectLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapSpn(), nullptr);
    EXPECT_EQ(map->getMapSpn()->getPosition(), eng::Vec2(960, 540));
    ASSERT_EQ(map->getStageSprArr().size(), 10u);
    for (int n = 0; n < 10; ++n) {
        const StageSprite* card = map->getStageSprArr().at(static_cast<std::size_t>(n));
        EXPECT_EQ(card->stageData->stageNo, n);
        EXPECT_EQ(card->getParent(), map->getMapSpn());
        EXPECT_EQ(card->getLocalZOrder(), StageSelectLayer::kZCard);
        EXPECT_EQ(card->getPosition(), twoRows()[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(map->getTitleDial()->getText(), "[g]Chapter 1[/] Guardians of the Forest");
    EXPECT_EQ(musicFile(), "Sound/bgm_shop.mp3");
    EXPECT_FALSE(backend.audio().musicLoops());
    EXPECT_TRUE(map->getLockImg(false)->isVisible());  // region 9 locked
    EXPECT_TRUE(map->getLockImg(true)->isVisible());   // region 1 locked
    // Cards fade in over 0.5 s.
    EXPECT_EQ(map->getStageSprArr().at(0)->bgSpine->getOpacity(), 0);
    seconds(0.6f);
    EXPECT_EQ(map->getStageSprArr().at(0)->bgSpine->getOpacity(), 255);
    EXPECT_EQ(map->getStageSprArr().at(5)->bgSpine->getOpacity(), 140);  // locked
}

// The ring of regions, the locks and the arrows.
TEST_F(StageSelectLayerTest, ArrowsMoveAroundTheRingUnlessTheNeighbourIsLocked) {
    struct Case {
        int from;
        std::initializer_list<int> open;  // regions whose first stage is open (0 always is)
        bool next;
        int to;
    };
    const Case cases[] = {
        {0, {9}, false, 9},   // 0 back to 9 when 9 is open
        {0, {}, false, 0},    // locked: only the arrow's press
        {9, {9}, true, 0},    // 9 on to 0: 0-0 is always open
        {3, {3, 4}, true, 4}, {3, {3}, true, 3}, {3, {2, 3}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) {
            openRegions(s, c.open);
            s.curRegion = c.from;
        });
        StageSelectLayer* map = openMap();
        const bool locked = c.from == c.to;
        EXPECT_EQ(map->getLockImg(c.next)->isVisible(), locked);
        tapAt(map->getArrow(c.next)->getPosition());
        EXPECT_EQ(map->curRegion, c.to);
        EXPECT_EQ(stored().curRegion, c.to);
        EXPECT_EQ(map->isRegionScrollingNow(), !locked);
        if (!locked) {
            char file[40];
            std::snprintf(file, sizeof file, "ObbImg2/Map/spn_reg_%02d.json", c.to);
            EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested(file));
            // Touches wait until the old map has slid away.
            tapAt(map->getArrow(c.next)->getPosition());
            EXPECT_EQ(map->curRegion, c.to);
            seconds(0.6f);
            EXPECT_FALSE(map->isRegionScrollingNow());
            EXPECT_EQ(map->getMapSpn()->getPosition(), eng::Vec2(960, 540));
            EXPECT_EQ(map->getStageSprArr().size(), 10u);
            EXPECT_EQ(map->getStageSprArr().at(0)->stageData->region, c.to);
        }
    }
}

// A drag moves the map within 0.4 W .. 0.6 W; past 0.48 W leftward or 0.58 W rightward it changes region.
TEST_F(StageSelectLayerTest, DragsChangeRegionPastTheirThresholds) {
    struct Case {
        float dx;
        bool nineOpen;
        int region;      // after the drag
        float heldX;     // the map's x at the end of the drag when nothing changed
    };
    const Case cases[] = {
        {-40, false, 0, 920},   // 0.479 W: but region 1 is locked
        {-30, false, 0, 930},   // between the thresholds
        {120, false, 0, 1080},  // 0.5625 W: between the thresholds
        {200, false, 0, 1152},  // held at 0.6 W: region 9 is locked
        {200, true, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) {
            if (c.nineOpen) openRegions(s, {9});
        });
        StageSelectLayer* map = openMap();
        const eng::Vec2 start(700, 900);  // on no card
        backend.touchDown(start);
        frames(1);
        backend.touchMove(start + eng::Vec2(c.dx, 0));
        frames(1);
        EXPECT_EQ(map->curRegion, c.region);
        if (c.region == 0) {
            EXPECT_FLOAT_EQ(map->getMapSpn()->getPositionX(), c.heldX);
        }
        backend.touchUp(start + eng::Vec2(c.dx, 0));
        seconds(0.7f);
        EXPECT_EQ(map->getMapSpn()->getPosition(), eng::Vec2(960, 540));
        EXPECT_FALSE(map->isStageChosenNow());
    }
    // To the next region by a drag once it is open.
    eng::SettingsStore::instance().resetInMemory();
    storeSave([](PlayerState& s) { openRegions(s, {1}); });
    StageSelectLayer* map = openMap();
    backend.touchDown({700, 900});
    frames(1);
    backend.touchMove({655, 900});
    frames(1);
    EXPECT_EQ(map->curRegion, 1);
}

// A drag that ends on an open card chooses it once the map is back.
TEST_F(StageSelectLayerTest, ReleaseOnAnOpenCardAfterADragChoosesIt) {
    writeRegionMap(0, twoRows());
    StageSelectLayer* map = openMap();
    const eng::Vec2 card = cardAt(map, 0);
    backend.touchDown(card + eng::Vec2(-60, 0));
    frames(1);
    backend.touchMove(card + eng::Vec2(40, 0));  // the map follows 100 points: between the thresholds
    frames(1);
    backend.touchUp(card + eng::Vec2(40, 0));
    frames(1);
    // The card is tested where it stands under the finger at the end: moved with the map.
    EXPECT_TRUE(map->isStageChosenNow());
}

// Taps on cards: an open card opens its popup 1.4 s later; locked cards and taps meanwhile do nothing.
TEST_F(StageSelectLayerTest, StageTapOpensThePopupAfterTheDelay) {
    writeRegionMap(0, twoRows());
    storeSave([](PlayerState& s) {
        s.myStageArray_A_MEM.at(1)->prog = 1;
        s.curStageNo = 7;
    });
    StageSelectLayer* map = openMap();
    frames(40);
    const unsigned taps = plays(StageSelectLayer::kTapSound);
    tapAt(cardAt(map, 2));  // locked
    EXPECT_FALSE(map->isStageChosenNow());
    EXPECT_EQ(plays(StageSelectLayer::kTapSound), taps);

    tapAt(cardAt(map, 1));
    EXPECT_TRUE(map->isStageChosenNow());
    EXPECT_EQ(plays(StageSelectLayer::kTapSound), taps + 1);
    EXPECT_EQ(map->curRegion, 0);
    EXPECT_EQ(map->curStageNo, 1);
    EXPECT_EQ(stored().curStageNo, 7);  // not saved by the tap
    tapAt(cardAt(map, 0));               // refused while the popup is pending
    back();                              // likewise
    EXPECT_EQ(map->curStageNo, 1);
    seconds(1.3f);
    EXPECT_EQ(map->getConfirmLayer(), nullptr);
    EXPECT_EQ(map->getFadeOverlay()->getOpacity(), 125);
    seconds(0.2f);
    ASSERT_NE(map->getConfirmLayer(), nullptr);
    EXPECT_EQ(map->getConfirmLayer()->getParent(), map);
    EXPECT_EQ(map->getConfirmLayer()->getLocalZOrder(), BaseLayer::kZOverlay);
    EXPECT_EQ(running<StageSelectLayer>(), map);  // the back key did not leave
}

TEST_F(StageSelectLayerTest, PopupExitReturnsToTheIdleMap) {
    writeRegionMap(0, twoRows());
    StageSelectLayer* map = openMap();
    StageConfirmLayer* popup = openPopup(map, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(map->isKeyboardEnabled());
    back();  // the popup's back key: as its exit button
    EXPECT_EQ(map->getConfirmLayer(), nullptr);
    EXPECT_FALSE(map->isStageChosenNow());
    seconds(0.7f);
    EXPECT_TRUE(map->isKeyboardEnabled());
    EXPECT_EQ(map->getFadeOverlay()->getOpacity(), 0);
    tapAt(cardAt(map, 0));
    EXPECT_TRUE(map->isStageChosenNow());
}

TEST_F(StageSelectLayerTest, GoSavesALaneBattleAndLeavesForTheBattleReadyScreen) {
    writeRegionMap(0, twoRows());
    storeSave([](PlayerState& s) { s.curBtType = 3; });
    StageSelectLayer* map = openMap();
    StageConfirmLayer* popup = openPopup(map, 0);
    ASSERT_NE(popup, nullptr);
    tapAt(popup->getButtonPosition(1));
    EXPECT_TRUE(popup->isClosing);
    EXPECT_EQ(stored().curBtType, 1);
    EXPECT_FALSE(musicPlaying());
    back();  // ignored: the popup is closing
    tapAt(popup->getButtonPosition(0));
    seconds(0.6f);
    EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"BattleReadyLayer(0,0)"});
    finishTransition();
    EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
}

// The battle-ready screen is not built yet: logged, and the map comes back idle.
TEST_F(StageSelectLayerTest, WithoutTheBattleReadyScreenTheMapStays) {
    SceneRegistry::set<SceneTarget::BattleReady>(nullptr);
    writeRegionMap(0, twoRows());
    StageSelectLayer* map = openMap();
    ASSERT_NE(openPopup(map, 0), nullptr);
    tapAt(map->getConfirmLayer()->getButtonPosition(1));
    seconds(0.6f);
    EXPECT_EQ(logLines("BattleReadyLayer is not built yet"), 1u);
    EXPECT_EQ(running<StageSelectLayer>(), map);
    EXPECT_EQ(map->getConfirmLayer(), nullptr);
    EXPECT_FALSE(map->isEngageNextScene);
    seconds(0.7f);
    EXPECT_EQ(map->getFadeOverlay()->getOpacity(), 0);
    EXPECT_TRUE(musicPlaying());
    tapAt(cardAt(map, 0));
    EXPECT_TRUE(map->isStageChosenNow());
}

TEST_F(StageSelectLayerTest, BackLeavesForTheMainMenuOnce) {
    StageSelectLayer* map = openMap();
    const unsigned sounds = plays(StageSelectLayer::kBackSound);
    back();
    EXPECT_TRUE(map->isEngageNextScene);
    EXPECT_EQ(plays(StageSelectLayer::kBackSound), sounds + 1);
    back();  // a second back key during the fade starts nothing
    EXPECT_EQ(plays(StageSelectLayer::kBackSound), sounds + 1);
    finishTransition();
    EXPECT_NE(running<MainMenu>(), nullptr);
    EXPECT_TRUE(SaveStore::isExistSaveFile());
}

// An old save with region 8 cleared but region 9 locked: region 9 opens and the banner shows once.
TEST_F(StageSelectLayerTest, SaveRepairOpensRegionNineWithTheBannerOnce) {
    storeSave([](PlayerState& s) { s.myStageArray_A_MEM.at(89)->prog = 2; });
    StageSelectLayer* map = openMap();
    EXPECT_EQ(map->myStageArray_A_MEM.at(90)->prog, 1);
    EXPECT_FALSE(map->getLockImg(false)->isVisible());  // region 9 beside region 0
    const PlayerState saved = stored();
    EXPECT_EQ(saved.myStageArray_A_MEM.at(90)->prog, 1);
    EXPECT_EQ(saved.isNewMapOpened, 0);
    EXPECT_EQ(saved.isShownNewMapBanner, 1);
    EXPECT_FALSE(eng::ResourceRegistry::getInstance().wasAnimationRequested("newmap"));
    seconds(1.1f);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasAnimationRequested("newmap"));
    EXPECT_EQ(plays(StageSelectLayer::kBannerSound), 1u);

    eng::ResourceRegistry::getInstance().reset();
    openMap();
    seconds(1.5f);
    EXPECT_FALSE(eng::ResourceRegistry::getInstance().wasAnimationRequested("newmap"));
}

TEST_F(StageSelectLayerTest, FirstStageHintShowsOnlyOverStageZeroUntilStageOneOpens) {
    struct Case {
        int region;
        int32_t stageOneProg;
        bool shown;
    };
    writeRegionMap(0, twoRows());
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) {
            s.myStageArray_A_MEM.at(1)->prog = c.stageOneProg;
            s.curRegion = c.region;
        });
        StageSelectLayer* map = openMap();
        DialogWindow* hint = map->getTutorialPointer();
        EXPECT_EQ(hint->isVisible(), c.shown) << c.region << " " << c.stageOneProg;
        if (!c.shown) continue;
        EXPECT_EQ(hint->getText(), "Select the stage.");
        EXPECT_EQ(hint->getLocalZOrder(), StageSelectLayer::kZCard + 1);
        EXPECT_EQ(hint->getPosition(), eng::Vec2(960 - 600, 540 + 150 + 120));
    }
}

TEST_F(StageSelectLayerTest, RegionMusicFollowsTheMusicSwitch) {
    for (const bool on : {true, false}) {
        eng::SettingsStore::instance().resetInMemory();
        eng::AudioEngine::getInstance()->stopBackgroundMusic();
        storeSave([&](PlayerState& s) {
            openRegions(s, {1});
            s.isBGMOn = on;
        });
        StageSelectLayer* map = openMap();
        const unsigned desert = plays("Sound/bgm_desert.mp3");
        tapAt(map->getArrow(true)->getPosition());
        EXPECT_EQ(plays("Sound/bgm_desert.mp3") - desert, on ? 1u : 0u) << on;
        EXPECT_EQ(musicPlaying(), on);
    }
}

TEST_F(StageSelectLayerTest, ACheatedSaveLeavesTheMapUnbuilt) {
    storeTamperedSave();
    StageSelectLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->getCheatWarning(), nullptr);
    EXPECT_EQ(map->getMapSpn(), nullptr);
    EXPECT_TRUE(map->getStageSprArr().empty());
    EXPECT_FALSE(map->isKeyboardEnabled());
    tapAt({960, 540});
    EXPECT_FALSE(map->isStageChosenNow());
}

// The rating request after a tap: online, allowed, and not one of the first six stages.
TEST_F(StageSelectLayerTest, RatingRequestOnlyAfterEarlyStages) {
    writeRegionMap(0, twoRows());
    struct Case {
        int stage;
        uint8_t goodToReview;
        bool asked;
    };
    for (const Case& c : {Case{6, 1, true}, Case{5, 1, false}, Case{6, 0, false}}) {
        eng::SettingsStore::instance().resetInMemory();
        storeSave([](PlayerState& s) {
            for (int n = 0; n < 10; ++n) s.myStageArray_A_MEM.at(static_cast<std::size_t>(n))->prog = 1;
        });
        StageSelectLayer* map = openMap();
        map->isGoodToReview = c.goodToReview;
        const unsigned before = hostCalls("rating.show");
        tapAt(cardAt(map, c.stage));
        EXPECT_EQ(hostCalls("rating.show") - before, c.asked ? 1u : 0u) << c.stage;
        EXPECT_EQ(map->isGoodToReview, c.asked ? 0 : c.goodToReview);
    }
}

// The records are engine objects: the engine fixture releases them with the process reset.
using RegionMapRulesTest = EngineFixture;

TEST_F(RegionMapRulesTest, RecordsAndRegionsAreRangeChecked) {
    eng::LogCapture log;
    PlayerState s;
    s.resetToFresh(false);
    EXPECT_EQ(RegionMapRules::checkedRegion(12), 0);
    EXPECT_EQ(RegionMapRules::checkedRegion(-1), 0);
    EXPECT_EQ(RegionMapRules::checkedRegion(9), 9);
    s.curRegion = 12;
    s.curStageNo = 3;
    EXPECT_EQ(RegionMapRules::currentStageRecord(s), s.myStageArray_A_MEM.at(0));
    EXPECT_EQ(s.curRegion, 0);
    EXPECT_EQ(s.curStageNo, 0);
    auto logged = [&](const std::string& fragment) {
        std::size_t n = 0;
        for (const std::string& line : log.lines()) n += line.find(fragment) != std::string::npos;
        return n;
    };
    EXPECT_EQ(logged("curRegion 범위 에러"), 2u);
    EXPECT_EQ(logged("no stage record for region 12 stage 3"), 1u);
    // A missing record counts as locked.
    s.myStageArray_A_MEM.clear();
    EXPECT_TRUE(RegionMapRules::isRegionLocked(s, 0));
    EXPECT_EQ(RegionMapRules::currentStageRecord(s), nullptr);
    EXPECT_EQ(RegionMapRules::nextRegion(9), 0);
    EXPECT_EQ(RegionMapRules::previousRegion(0), 9);
}

}  // namespace
