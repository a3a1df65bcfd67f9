/*
 * Drives a battle's pause button, exit button and exit question by simulated taps, and checks what
 * the player sees, whether the director is paused, what is saved and which screen follows. The
 * usual path is pause, then exit, then Yes or No: No resumes at once, while Yes restores the
 * cards, saves and replaces the scene. The paused picture, the exit button, the dimming and the
 * music have to change together with the director's pause state, which code outside the battle can
 * also change. The later tests cover that and the refusals before the start and after the end of a
 * battle.
 */
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "engine/LabelBMFont.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "state/save/SaveStore.h"
#include "state/screens/MainMenu.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Pause, exit and the popup's answers through taps on the battle's own buttons.
class PauseExitTest : public BattleFixture {
protected:
    // The sounds asked for in these tests get one-byte files, so that a file exists under each
    // name.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* sound : {"Sound/eff_cancel2.mp3", "Sound/eff_set2.mp3", "Sound/bgm_forest.mp3"}) {
            writeFile(sound, "x");
        }
    }
    void tapPause(const FieldBattle* b) { tap(b->menuPause); }
    void tapExit(const FieldBattle* b) { tap(b->menuExit); }
    // Taps the place where the answer is drawn, not the button object. These offsets must follow
    // the popup's layout if its buttons are moved.
    void tapYes(const FieldBattle* b) { tapAt(b->getMetrics().centre() + eng::Vec2(-200, -160)); }
    void tapNo(const FieldBattle* b) { tapAt(b->getMetrics().centre() + eng::Vec2(200, -160)); }
    bool paused() { return director()->isPaused(); }
    // The stored state, as the next screen reads it.
    static PlayerState stored() {
        PlayerState state;
        state.resetToFresh(false);
        SaveStore::loadGameData(state);
        return state;
    }
};

TEST_F(PauseExitTest, ControlsAreLaidOutAndTheSpeedButtonHiddenWhereTheSpeedIsFixed) {
    struct Case {
        FieldBattle::Setup setup;
        bool pause, speed;
    };
    FakeReadyScreen ready;
    const Case cases[] = {
        {{}, true, true},
        {{.infinite = true}, true, false},
        {{.vs = true, .link = &ready}, false, false},
    };
    for (const Case& c : cases) {
        FieldBattle* battle = openBattle(c.setup);
        EXPECT_EQ(battle->menuPause->isVisible(), c.pause);
        EXPECT_EQ(battle->menuPause->getPosition(), eng::Vec2(1840, 1000));
        EXPECT_EQ(battle->mnPause->getLocalZOrder(), BaseLayer::kZBanner);
        EXPECT_EQ(battle->lbBtSpd->isVisible(), c.speed);
        EXPECT_EQ(battle->lbBtSpd->getString(), "x1");
        // Position and text are checked in the hidden cases too: hiding the speed button does not
        // skip its layout.
        EXPECT_EQ(battle->lbBtSpd->getPosition(), eng::Vec2(1264, 948));
        ASSERT_NE(battle->spnBtSpd, nullptr);
        EXPECT_EQ(battle->spnBtSpd->isVisible(), c.speed);
        EXPECT_FALSE(battle->menuExit->isVisible());
        EXPECT_FALSE(battle->sprPaused->isVisible());
        EXPECT_EQ(battle->sprPaused->getLocalZOrder(), BattleBaseLayer::kZPausedPicture);
    }
}

TEST_F(PauseExitTest, PauseWaitsForTheStartAndVersusHasNone) {
    // This battle is opened but not started, so a tap on its visible pause button must be ignored.
    FieldBattle* early = openBattle();
    tapPause(early);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(early->sprPaused->isVisible());

    FakeReadyScreen ready;
    FieldBattle* vs = startedBattle({.vs = true, .link = &ready});
    tapAt(vs->menuPause->getPosition());
    EXPECT_FALSE(paused());
}

TEST_F(PauseExitTest, PauseStopsEverythingUntilTheSecondTap) {
    FieldBattle* battle = startedBattle();
    battle->setBGM("Sound/bgm_forest.mp3", false);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // ownSteps counts the battle's frame steps; comparing it before and after the wait shows
    // whether the battle really stood still.
    const int steps = battle->ownSteps;
    tapPause(battle);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(battle->sprPaused->isVisible());
    EXPECT_TRUE(battle->menuExit->isVisible());
    EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), BattleBaseLayer::kDimOpacity);
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    seconds(2.0f);
    EXPECT_EQ(battle->ownSteps, steps);  // no frame step while paused
    tapPause(battle);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(battle->sprPaused->isVisible());
    EXPECT_FALSE(battle->menuExit->isVisible());
    EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), 0);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // The button's sound is played once for the pausing tap and once for the resuming one.
    EXPECT_EQ(played("Sound/eff_cancel2.mp3"), 2u);
    frames(2);
    EXPECT_GT(battle->ownSteps, steps);
}

TEST_F(PauseExitTest, WithTheMusicOffPausingNeverStartsIt) {
    FieldBattle* battle = startedBattle({}, true, false);
    // Music is requested although it is switched off. Resuming must not take that request as music
    // to be started again.
    battle->setBGM("Sound/bgm_forest.mp3", false);
    tapPause(battle);
    tapPause(battle);
    EXPECT_EQ(played("Sound/bgm_forest.mp3"), 0u);
}

TEST_F(PauseExitTest, ExitAskedThenNoGoesOnAtOnce) {
    const struct {
        int32_t lang;
        const char* question;
    } languages[] = {{0, "Are you sure to exit?"}, {1, "정말로 나가시겠습니까?"}, {2, "本当に出ますか?"}};
    for (const auto& l : languages) {
        FieldBattle* battle = startedBattle();
        // The language is set before the exit tap, because the question's text is chosen when the
        // popup opens.
        battle->languageType = l.lang;
        tapPause(battle);
        tapExit(battle);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(battle->getPopupRoot()->isVisible());
        EXPECT_EQ(battle->getCurPopUpType(), BattleBaseLayer::kPopupExit);
        EXPECT_EQ(battle->getPopupText()->getText(), l.question);
        // No goes straight back to the battle, not to the paused view, so everything shown by the
        // pause must be gone as well. The popup type returns to 0, so a later answer is not taken
        // for this question.
        tapNo(battle);
        EXPECT_FALSE(paused());
        EXPECT_FALSE(battle->getPopupRoot()->isVisible());
        EXPECT_FALSE(battle->sprPaused->isVisible());
        EXPECT_FALSE(battle->menuExit->isVisible());
        EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), 0);
        EXPECT_EQ(battle->getCurPopUpType(), 0);
    }
    EXPECT_TRUE(madeScenes.empty());
}

// Yes restores every card's HP, saves and leaves for the battle-ready screen of the same kind.
TEST_F(PauseExitTest, ExitYesRestoresTheCardsSavesAndLeaves) {
    // The recorded scene name carries two flags: versus first, then infinite. The player returns
    // to the ready screen of the kind of battle just left.
    const struct {
        FieldBattle::Setup setup;
        const char* next;
    } cases[] = {
        {{}, "BattleReadyLayer(0,0)"},
        {{.infinite = true}, "BattleReadyLayer(0,1)"},
    };
    for (const auto& c : cases) {
        start({1920, 1080});  // a fresh running scene: the last case replaced it
        // The list is compared as a whole, so the scene made by the case before must be cleared.
        madeScenes.clear();
        FieldBattle* battle = startedBattle(c.setup);
        // The cards are left at 12 of 300 HP, so a stored 300 shows that the HP was restored
        // before the save and not after it.
        for (CardData_MEM* card : battle->myCardArray_MEM) {
            card->maxHP = 300;
            card->curHP = 12;
        }
        battle->rs_Gold = 4321;
        tapPause(battle);
        tapExit(battle);
        tapYes(battle);
        EXPECT_FALSE(paused());
        EXPECT_EQ(madeScenes, std::vector<std::string>{c.next});
        EXPECT_TRUE(director()->isInTransition());
        // Read while the transition is still running: the save has to be complete by then, as the
        // next screen loads from it.
        const PlayerState saved = stored();
        EXPECT_EQ(saved.rs_Gold, 4321);
        // Stops the test on an empty list, where the loop below would pass without checking a
        // card.
        ASSERT_FALSE(saved.myCardArray_MEM.empty());
        for (const CardData_MEM* card : saved.myCardArray_MEM) EXPECT_EQ(card->curHP, 300);
        seconds(1.5f);
        EXPECT_FALSE(director()->isInTransition());
    }
}

TEST_F(PauseExitTest, VersusExitStopsTheReadyScreenBeneath) {
    FakeReadyScreen ready;
    FieldBattle* battle = startedBattle({.vs = true, .link = &ready});
    battle->menuExit->setVisible(true);  // no pause button in versus; the exit is reached by the back key
    // The exit handler is called directly, with its button made visible first, because a hidden
    // exit button makes the battle ignore the request.
    battle->do_ExitBtnFunc(nullptr);
    tapYes(battle);
    // The ready screen stays beneath a versus battle and has to be stopped exactly once when the
    // player leaves.
    EXPECT_EQ(ready.stops, 1);
    EXPECT_EQ(madeScenes, std::vector<std::string>{"BattleReadyLayer(1,0)"});
}

TEST_F(PauseExitTest, TheDuelsForcedExitLeavesForTheMainMenu) {
    FieldBattle* duel = startedBattle({.mode = BtType::Duel});
    // The exit button is hidden while the battle is not paused, so an unforced exit is logged and
    // dropped; passing true skips that check.
    duel->gameExit(false);  // not paused: ignored
    EXPECT_EQ(logLines("menuExit가 안보이는 상태이므로 나가기 무시"), 1u);
    EXPECT_FALSE(director()->isInTransition());
    duel->gameExit(true);
    frames(1);
    EXPECT_TRUE(director()->isInTransition());
    seconds(1.5f);
    bool menu = false;
    for (eng::Node* child : director()->getRunningScene()->getChildren()) menu |= dynamic_cast<MainMenu*>(child) != nullptr;
    EXPECT_TRUE(menu);
    // The list records the ready screens made on leaving; the main menu is reached without adding
    // to it.
    EXPECT_TRUE(madeScenes.empty());
}

// Once a battle has ended or is lost it leaves by its own way: no pause, no exit, and at
// most one scene replacement. A paused battle can always be resumed.
TEST_F(PauseExitTest, PauseAndExitAreRefusedOnceTheBattleIsOver) {
    for (bool lost : {false, true}) {
        FieldBattle* battle = startedBattle();
        (lost ? battle->isGameOver : battle->isBattleEnded) = true;
        tapPause(battle);
        EXPECT_FALSE(paused());
        // Showing the exit button by hand removes the hidden-button check, so what refuses the
        // exit here is the end of the battle.
        battle->menuExit->setVisible(true);
        battle->do_ExitBtnFunc(nullptr);
        EXPECT_FALSE(battle->getPopupRoot()->isVisible());
        battle->gameExit(false);
        EXPECT_TRUE(madeScenes.empty());
        battle->menuExit->setVisible(false);
    }
    FieldBattle* battle = startedBattle();
    tapPause(battle);
    // The battle ends while it is paused. The second tap must still resume, or the director would
    // stay paused with no way on.
    battle->isBattleEnded = true;
    tapPause(battle);
    EXPECT_FALSE(paused());

    FieldBattle* leaving = startedBattle();
    tapPause(leaving);
    tapExit(leaving);
    tapYes(leaving);
    // The scene is already being replaced after Yes, so even a forced exit must not make a second
    // one.
    leaving->gameExit(true);
    EXPECT_EQ(madeScenes.size(), 1u);
}

// A pause that ended by another way than the button leaves no paused view; an open exit
// question is answered No.
TEST_F(PauseExitTest, FrameStepRepairsAPauseEndedElsewhere) {
    FieldBattle* battle = startedBattle();
    tapPause(battle);
    // Resumes the director behind the battle's back; the battle notices at its next frame step and
    // clears its paused view.
    director()->resume();
    frames(1);
    EXPECT_FALSE(battle->sprPaused->isVisible());
    EXPECT_FALSE(battle->menuExit->isVisible());
    EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), 0);

    tapPause(battle);
    tapExit(battle);
    director()->resume();
    frames(1);
    // An exit question left open on a running battle would still accept a Yes, so the frame step
    // closes it and resets its type.
    EXPECT_FALSE(battle->getPopupRoot()->isVisible());
    EXPECT_EQ(battle->getCurPopUpType(), 0);
    EXPECT_FALSE(paused());
}

TEST_F(PauseExitTest, OtherPopupAnswersOnlyLogAndResume) {
    FieldBattle* battle = startedBattle();
    // Type 5 has no Yes action of its own. The popup is opened and the director paused by hand to
    // reach the fallback, which must still close the one and resume the other.
    battle->setCurPopUpType(5);
    battle->viewOnPopup();
    director()->pause();
    tapYes(battle);
    EXPECT_EQ(logLines("BattleLayer_clickPopupYes 내 범위 에러 발생. curPopUpType : 5"), 1u);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(battle->getPopupRoot()->isVisible());
    EXPECT_TRUE(madeScenes.empty());
}

}  // namespace
