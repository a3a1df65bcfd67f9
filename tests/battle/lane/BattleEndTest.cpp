/*
 * Drives a battle through its closing steps: the warning before the last wave, a loss that fades
 * to the game-over screen, the next button and the versus record panels. A test opens a lane, sets
 * the battle's flags and counters by hand, calls one step and moves time on with seconds or
 * frames. The chosen screen is then read from madeScenes and the saved values from stored.
 */
#include <gtest/gtest.h>

#include "app/DialogWindow.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "state/effects/VsRecordPanel.h"
#include "state/services/GameSharing.h"
#include "tests/battle/lane/EndFixture.h"

namespace {

class BattleEndTest : public EndFixture {
protected:
    void tapNext(const BattleLayer* battle) { tap(battle->menuGoNext); }
    // Looks no deeper than the scene's direct children. A lambda passed as this plain function
    // pointer cannot capture anything.
    bool runningSceneHolds(bool (*is)(eng::Node*)) {
        for (eng::Node* child : director()->getRunningScene()->getChildren()) {
            if (is(child)) return true;
        }
        return false;
    }
};

// --- final-wave warning ------------------------------------------------------------------------------

TEST_F(BattleEndTest, FinalWaveWarningBlinksThreeTimesAndLetsTheFinalWaveIn7Point8SecondsLater) {
    writeFile("Sound/eff_herodead.mp3", "x");
    BattleLayer* battle = fieldLane();
    battle->viewWaveTime();
    EXPECT_EQ(played("Sound/eff_herodead.mp3"), 1u);
    const std::vector<eng::Node*> shown = childrenAtZ(battle, BattleLayer::kZWaveWarning);
    ASSERT_EQ(shown.size(), 1u);
    eng::Node* warning = shown[0];
    EXPECT_EQ(warning->getPosition(), eng::Vec2(960, 540));
    EXPECT_EQ(warning->getOpacity(), 0);
    seconds(2.0f);
    EXPECT_EQ(warning->getOpacity(), 0);
    seconds(0.3f);
    EXPECT_EQ(warning->getOpacity(), 255);
    EXPECT_NEAR(warning->getPositionY(), 540 + 60, 1);
    // Each blink: out over 0.5 s, in over 0.5 s.
    int dips = 0;
    bool wasDown = false;
    // 180 frames are 3 s at 60 frames a second, room for three blinks of 1 s, and take the clock
    // from 2.3 s to 5.3 s.
    for (int frame = 0; frame < 180; ++frame) {
        frames(1);
        const bool down = warning->getOpacity() < 40;
        // Counts the moment the opacity falls below 40, not the frames spent there: wasDown keeps
        // one blink from being counted again while it stays low.
        dips += down && !wasDown;
        wasDown = down;
    }
    EXPECT_EQ(dips, 3);
    EXPECT_NEAR(warning->getPositionY(), 540 + 84, 1);
    seconds(2.4f);  // 7.7 s
    EXPECT_FALSE(battle->isShown_END_Wave);
    EXPECT_EQ(warning->getParent(), battle);
    // The flag is off at 7.7 s and on at 7.85 s, which brackets the 7.8 s; the warning leaves the
    // battle in the same span.
    seconds(0.15f);
    EXPECT_TRUE(battle->isShown_END_Wave);
    EXPECT_TRUE(childrenAtZ(battle, BattleLayer::kZWaveWarning).empty());
}

// --- loss --------------------------------------------------------------------------------------------

TEST_F(BattleEndTest, ALossUpdatesTheBestInfiniteTimeSavesFadesAndOpensTheGameOverScreen) {
    // Infinite runs of 300 and 200 against a best of 250 leave 300 and 250. The campaign row also
    // has a last time of 300, yet its best stays 250.
    const struct {
        const char* what;
        Lane lane;
        int32_t best, last, bestAfter;
        const char* scene;
    } cases[] = {
        {"infinite, a new best", {.infinite = true}, 250, 300, 300, "GameOverScene(1)"},
        {"infinite, short of the best", {.infinite = true}, 250, 200, 250, "GameOverScene(1)"},
        {"campaign", {}, 250, 300, 250, "GameOverScene(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start({1920, 1080});
        madeScenes.clear();
        // The recorded calls have to go between cases: the second one submits 250 * 1000 = 250000,
        // the very call the campaign case expects not to find.
        scripted.clearCalls();
        BattleLayer* battle = fieldLane(c.lane);
        UnitSprite* mine = unitOn(battle, true, 2, 1);
        UnitSprite* enemy = unitOn(battle, false, 6, 1);
        for (UnitSprite* u : {mine, enemy}) u->curActState = UnitActState::Attack;
        battle->bestRecord_Infinite = c.best;
        battle->lastRecord_Infinite = c.last;
        battle->isGameOver = true;
        battle->gameOver();
        EXPECT_EQ(battle->bestRecord_Infinite, c.bestAfter);
        EXPECT_EQ(stored().bestRecord_Infinite, c.bestAfter);
        // The best time goes out times 1000, and in an infinite run it is sent even when the best
        // did not change.
        EXPECT_EQ(hostWasCalled("submitScoreToLeaderboard(" + std::to_string(c.bestAfter * 1000) + ")"),
                  c.lane.infinite);
        for (UnitSprite* u : {mine, enemy}) EXPECT_EQ(u->curActState, UnitActState::Ready);
        seconds(0.5f);
        // At 0.5 s the overlay is nearly opaque and no scene has been made yet; by 0.6 s it has,
        // so the change happens behind the fade.
        EXPECT_GT(battle->getFadeOverlay()->getOpacity(), 200);
        EXPECT_TRUE(madeScenes.empty());
        seconds(0.1f);
        EXPECT_EQ(madeScenes, std::vector<std::string>{c.scene});
        EXPECT_TRUE(director()->isInTransition());
    }
}

TEST_F(BattleEndTest, WithoutAGameOverScreenTheLossLeadsToTheMainMenu) {
    SceneRegistry::set<SceneTarget::GameOver>([](bool) -> eng::Scene* { return nullptr; });
    BattleLayer* battle = fieldLane();
    battle->isGameOver = true;
    battle->gameOver();
    seconds(0.6f);
    EXPECT_EQ(logLines("GameOverScene 생성 실패, 메인 메뉴로"), 1u);
    // The further 1.5 s let the transition end, because runningSceneHolds looks for MainMenu
    // directly under the running scene.
    seconds(1.5f);
    EXPECT_TRUE(runningSceneHolds([](eng::Node* n) { return dynamic_cast<MainMenu*>(n) != nullptr; }));
}

// --- next button -------------------------------------------------------------------------------------

TEST_F(BattleEndTest, NextButtonComesAfterItsDelayPulsingOverABlueDim) {
    BattleLayer* battle = fieldLane();
    battle->addGoNEXT_Btn_AferSec(false, 1.0f);
    int waited = 0;
    // The limit of 120 frames ends the loop if no button comes, and the assert below then reports
    // it. A delay of 1 s is 60 frames, give or take one.
    while (!battle->menuGoNext && waited < 120) {
        frames(1);
        ++waited;
    }
    ASSERT_NE(battle->menuGoNext, nullptr);
    EXPECT_NEAR(waited, 60, 1);
    EXPECT_EQ(battle->menuGoNext->getPosition(), eng::Vec2(960, 540));
    EXPECT_EQ(battle->menuGoNext->getParent()->getLocalZOrder(), BattleLayer::kZNextButton);
    EXPECT_TRUE(requested("UI/Button/bt_clnext_n-ipadhd.png"));
    const std::vector<eng::Node*> dims = childrenAtZ(battle, BattleLayer::kZNextDim);
    ASSERT_FALSE(dims.empty());
    eng::Node* dim = dims.back();
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(dim)->getColor(), eng::Color3B(0, 0, 100));
    // Pulses to 1.1 times in 0.3 s, to 0.9 times in 0.4 s, back in 0.5 s.
    const float scale = battle->menuGoNext->getScale();
    seconds(0.3f);
    EXPECT_NEAR(battle->menuGoNext->getScale(), 1.1f * scale, 0.02f);
    seconds(0.1f);
    EXPECT_EQ(dim->getOpacity(), 140);
    seconds(0.3f);
    EXPECT_NEAR(battle->menuGoNext->getScale(), 0.9f * scale, 0.02f);
    seconds(0.5f);
    EXPECT_NEAR(battle->menuGoNext->getScale(), scale, 0.02f);

    BattleLayer* card = fieldLane();
    card->addGoNEXT_Btn_AferSec(true, 4.0f);
    expectNextButtonAfter(card, 4.0f);
}

TEST_F(BattleEndTest, NextButtonWaitsForTheRevealAndThePopupAndLeavesOnce) {
    writeFile("Sound/bgm_forest.mp3", "x");
    BattleLayer* battle = fieldLane();
    battle->isBGMOn = 1;
    battle->setBGM("Sound/bgm_forest.mp3", true);
    battle->rs_Gold = 777;
    battle->addGoNEXT_Btn();

    // A tap while a card is being drawn is refused with a log line and leaves isGoingNext unset,
    // so the same button works later.
    battle->isDrawingCard = 1;
    tapNext(battle);
    EXPECT_EQ(logLines("보상 중이라서 신 전환은 취소"), 1u);
    battle->isDrawingCard = 0;
    battle->viewOnPopup();
    battle->closeScene_GoNEXT(nullptr);  // the open popup takes the taps
    battle->closePopup();
    EXPECT_TRUE(madeScenes.empty());
    EXPECT_FALSE(battle->isGoingNext);

    tapNext(battle);
    EXPECT_TRUE(battle->isGoingNext);
    EXPECT_EQ(madeScenes, std::vector<std::string>{"StageSelectLayer"});
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(stored().rs_Gold, 777);  // saved before the region map reads the state
    EXPECT_TRUE(director()->isInTransition());
    // A second call after leaving has begun makes no further scene, so a double tap leads to one
    // screen.
    battle->closeScene_GoNEXT(nullptr);
    EXPECT_EQ(madeScenes.size(), 1u);
}

TEST_F(BattleEndTest, AfterVersusTheNextButtonLeadsToANewVersusReadyScreen) {
    BattleLayer* battle = fieldLane({.vs = true, .dummy = true});
    battle->addGoNEXT_Btn();
    tapNext(battle);
    EXPECT_EQ(madeScenes, std::vector<std::string>{"BattleReadyLayer(1,0)"});
}

TEST_F(BattleEndTest, ANextScreenThatCannotBeMadeLeavesTheButtonWorking) {
    SceneRegistry::set<SceneTarget::RegionMap>([]() -> eng::Scene* { return nullptr; });
    BattleLayer* battle = fieldLane();
    battle->addGoNEXT_Btn();
    tapNext(battle);
    // isGoingNext has to be false again: the test of leaving once shows that a call made after it
    // is set opens no screen, so the button would be dead.
    EXPECT_FALSE(battle->isGoingNext);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(logLines("다음 화면을 만들지 못함"), 1u);
}

// --- versus records ----------------------------------------------------------------------------------

TEST_F(BattleEndTest, VersusRecordsShowThePlayersAndTheRivalsCountsFromTheReadyScreen) {
    // The last three numbers are total, wins and draws, as the calls of expected below show; the
    // leading 3 and 5 play no part in the rows.
    link.mine = {3, 12, 7, 1};
    link.rival = {5, 40, 30, 2};
    BattleLayer* battle = BattleLayer::create(&link, true, false, false);
    ASSERT_NE(battle, nullptr);
    scene->addChild(battle);
    // Other children may already sit at z 1720, so the new panels are found by their index after
    // the old ones: the player's first, then the rival's.
    const std::size_t before = childrenAtZ(battle, 1720).size();
    battle->show_VSRecord();
    const std::vector<eng::Node*> panels = childrenAtZ(battle, 1720);
    ASSERT_EQ(panels.size(), before + 2);
    const auto rowsOf = [](const eng::Node* panel) {
        std::vector<std::string> rows;
        for (eng::Node* child : panel->getChildren()) {
            if (const auto* window = dynamic_cast<const DialogWindow*>(child)) rows.push_back(window->getText());
        }
        return rows;
    };
    const auto expected = [](int32_t total, int32_t wins, int32_t draws) {
        const auto rows = vsRecordRows(VsRecordCounts::of(total, wins, draws), 0);
        return std::vector<std::string>(rows.begin(), rows.end());
    };
    EXPECT_EQ(rowsOf(panels[before]), expected(12, 7, 1));
    EXPECT_EQ(rowsOf(panels[before + 1]), expected(40, 30, 2));
}

}  // namespace
