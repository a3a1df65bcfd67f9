// BattleBaseLayer's top controls: pause with the paused view, the exit question and the
// way out of the battle, the speed button's parts, and the result banner.
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "app/Text3.h"
#include "battle/field/BattleBaseLayer.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/field/FieldRules.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"

// The pause button is built in versus too and only hidden afterwards, so menuPause and mnPause
// exist in both modes.
void BattleBaseLayer::addGameMenu() {
    const float s = getScreenScale();
    const CornerButton pause =
        addTopRightButton("UI/Button/bt_pause", [this](eng::Ref* sender) { playPause(sender); },
                          "BattleBaseLayer::addGameMenu 호출 - menuPause == NULL 임", kZBanner);
    menuPause = pause.item;
    mnPause = pause.menu;
    // A versus battle cannot be paused.
    if (isVSMode) menuPause->setVisible(false);

    // Created hidden and kept for the whole battle; playPause shows the picture and hidePauseView
    // hides it, so neither has to create or remove anything.
    sprPaused = eng::Sprite::create("UI/BattleUI/paused.png");
    sprPaused->setScale(2 * s);
    sprPaused->setPosition(getMetrics().centre());
    sprPaused->setVisible(false);
    addChild(sprPaused, kZPausedPicture);
}

// Besides being a button, menuExit serves as a state flag: it is hidden here, shown by playPause
// and hidden again by hidePauseView, and gameExit refuses an unforced exit while it is hidden.
// Showing it at another time would therefore also open the way out.
void BattleBaseLayer::addExitBtn() {
    const float s = getScreenScale();
    menuExit = makePairButton("UI/Button/bt_gaexit", [this](eng::Ref* sender) { do_ExitBtnFunc(sender); },
                              "BattleBaseLayer::addExitBtn 호출 - menuExit == NULL 임");
    menuExit->setPosition(winSize.width / 2, winSize.height / 2 - 320 * s);
    menuExit->setVisible(false);

    const eng::Vec2 speedAt(winSize.width / 2 + 300 * s, winSize.height - 80 * s);
    spnBtSpd = SpineButton::create(spn_btn::kBattleSpeed, getLanguageType());
    // The spine button may fail to load. The caption below is created regardless, which is why
    // spnBtSpd is tested once more before it is hidden.
    if (spnBtSpd) {
        spnBtSpd->setPosition(speedAt);
        addChild(spnBtSpd, kZSpeedButton);
    }
    lbBtSpd = eng::LabelBMFont::create("x1", "Font/bf_hd.fnt");
    lbBtSpd->setScale(1.5f * s);
    lbBtSpd->setColor(eng::Color3B(173, 173, 173));
    lbBtSpd->setPosition(speedAt + eng::Vec2(4 * s, -52 * s));
    addChild(lbBtSpd, kZSpeedCaption);
    // The speed is fixed in versus and in an infinite run.
    if (isVSMode || isInfinite) {
        if (spnBtSpd) spnBtSpd->setVisible(false);
        lbBtSpd->setVisible(false);
    }
    // With the menu at the origin, the position given to menuExit above counts directly in this
    // layer's coordinates.
    mnExit = eng::Menu::create(menuExit, nullptr);
    mnExit->setPosition(eng::Vec2::ZERO);
    addChild(mnExit, kZBanner);
}

// --- pause and exit ---------------------------------------------------------------------------------

void BattleBaseLayer::playPause(eng::Ref*) {
    // One button both pauses and resumes, depending on the director's state. Nothing happens
    // before the battle has started or while the popup is open, because the popup's own answers
    // decide how the pause ends.
    if (!isBattleStarted || getPopupWindow()->isVisible()) return;
    eng::Director* director = eng::Director::getInstance();
    // The end of the battle blocks only a new pause. If the director is already paused the call
    // goes on, so a pause can still be lifted after the battle was decided.
    if (!director->isPaused() && (isBattleEnded || isGameOver)) {
        eng::log("BattleBaseLayer::playPause - 전투가 끝나서 일시정지 무시");
        return;
    }
    playEffectSound("Sound/eff_cancel2.mp3");
    if (director->isPaused()) {
        hidePauseView();
        director->resume();
        playBGM(0);
        return;
    }
    sprPaused->setVisible(true);
    menuExit->setVisible(true);
    getFadeOverlay()->setOpacity(kDimOpacity);
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();
    director->pause();
}

// Only asks the question; the leaving itself is done by clickPopupYes through gameExit. The popup
// type set here is what clickPopupYes reads to know which question was answered.
void BattleBaseLayer::do_ExitBtnFunc(eng::Ref*) {
    if (isBattleEnded || isGameOver) {
        eng::log("BattleBaseLayer::do_ExitBtnFunc - 전투가 끝나서 나가기 무시");
        return;
    }
    playEffectSound("Sound/eff_set2.mp3");
    constexpr Text3 kExitQuestion{"정말로 나가시겠습니까?", "本当に出ますか?", "Are you sure to exit?"};
    setPopupText(kExitQuestion.in(getLanguageType()));
    setCurPopUpType(kPopupExit);
    viewOnPopup();
    // The battle stands still while the question is open. Both answers end in resumeIfPaused, so a
    // new way of closing this popup has to lift the pause as well.
    eng::Director::getInstance()->pause();
}

// The pause view is not hidden before gameExit, since gameExit(false) needs menuExit to be visible
// and would otherwise ignore the exit.
void BattleBaseLayer::clickPopupYes(eng::Ref*) {
    playEffectSound("Sound/eff_set2.mp3");
    if (getCurPopUpType() == kPopupExit) {
        gameExit(false);
    } else {
        eng::log("BattleLayer_clickPopupYes 내 범위 에러 발생. curPopUpType : %d", getCurPopUpType());
    }
    // gameExit resumes the director only when it runs to its end, not when it returns early. This
    // call covers the early returns and an unknown popup type, and does nothing if the director is
    // already running.
    resumeIfPaused();
    closePopup();
}

// Declining leads straight back into the battle rather than to the paused view: picture, exit
// button and dimming go away together with the pause.
void BattleBaseLayer::clickPopupNo(eng::Ref*) {
    playEffectSound("Sound/eff_cancel2.mp3");
    hidePauseView();
    resumeIfPaused();
    closePopup();
}

// Undoes the visible part of playPause only. The director's pause is left to the caller, which has
// to lift it separately.
void BattleBaseLayer::hidePauseView() {
    sprPaused->setVisible(false);
    menuExit->setVisible(false);
    getFadeOverlay()->setOpacity(0);
}

void BattleBaseLayer::resumeIfPaused() {
    eng::Director* director = eng::Director::getInstance();
    if (director->isPaused()) director->resume();
}

// With force set, the checks for a visible exit button and for an ended battle are skipped, but
// isLeaving_ still holds, so even a forced exit cannot replace the scene twice.
void BattleBaseLayer::gameExit(bool force) {
    if (!force && !menuExit->isVisible()) {
        eng::log("menuExit가 안보이는 상태이므로 나가기 무시");
        return;
    }
    // A battle that has ended leaves by its own way; one replacement at most.
    if (isLeaving_ || (!force && (isBattleEnded || isGameOver))) {
        eng::log("BattleBaseLayer::gameExit - 이미 전투를 떠나는 중이라 무시");
        return;
    }
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();
    if (isVSMode && batRedLayer) batRedLayer->stopScreenWork();
    // The HP lost in the battle is restored before saveGameData_To_MEM runs; with the order
    // reversed, the save would come while the cards still carry their battle damage.
    for (CardData_MEM* card : myCardArray_MEM) card->curHP = card->maxHP;
    saveGameData_To_MEM();
    // A lane battle returns to the preparation scene with the same versus and infinite flags; the
    // other battle types go to the main menu.
    eng::Scene* next = toBtType(curBtType) == BtType::Lane
                           ? SceneRegistry::make<SceneTarget::BattleReady>(isVSMode, isInfinite)
                           : SceneRegistry::make<SceneTarget::MainMenu>();
    if (next) {
        // Set only once there is a scene to go to, so after a failed creation the exit can be
        // tried again.
        isLeaving_ = true;
        eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, next, eng::Color3B::BLACK));
    } else {
        eng::log("BattleBaseLayer::gameExit - 다음 화면을 만들지 못함");
    }
    // Reached whether or not a next scene was made, so the director does not stay paused in either
    // case.
    resumeIfPaused();
}

// --- result banner -------------------------------------------------------------------------------

void BattleBaseLayer::freezeUnit(UnitSprite* unit) {
    // The order matters: stopping the actions after run_SpMo_wait would also cancel any action it
    // had started.
    unit->stopAllActions();
    unit->run_SpMo_wait();
    unit->curActState = UnitActState::Stone;
}

// Shows the outcome and starts the closing steps. The banner is chosen from vsResult,
// curMissionType and isMissionOK, so these must be final before the call; judgeResult_VSMode
// stores vsResult first for this reason.
void BattleBaseLayer::viewStageClear() {
    for (const eng::RefVector<UnitSprite>* side : {&myUnitArray, &enemyUnitArray}) {
        for (UnitSprite* unit : *side) freezeUnit(unit);
    }
    eng::AudioEngine* audio = getAudioEngine();
    if (isBGMOn && audio && audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
    const field_rules::ResultBanner banner =
        field_rules::resultBannerFor(isVSMode, vsResult, curMissionType, isMissionOK);
    // The sound is null for a versus result that is not a win, draw or loss; the banner then
    // appears silently.
    if (banner.sound) playEffectSound(banner.sound);
    viewSpineUI("ObbImg2/UISpn/uisp_07_victory", banner.animation, false, getMetrics().centre(), kZBanner, 0, 100, true);

    // An empty sprite serves as a timer: cashBack_AllMagicport runs about 2.67 seconds after the
    // banner starts, and the sprite removes itself 2 seconds later. As a child of this layer it
    // does not touch the units' actions, which were just stopped.
    eng::Sprite* carrier = eng::Sprite::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(2.6666667f),
                                             eng::CallFunc::create([this] { cashBack_AllMagicport(); }),
                                             eng::DelayTime::create(2.0f), eng::RemoveSelf::create(), nullptr));
}

// --- what only the lane battle has ---------------------------------------------------------------------

bool BattleBaseLayer::isTry_DestroyMagicPort(bool, int32_t) {
    eng::log("BattleBaseLayer::isTry_DestroyMagicPort 호출. 순수 오버라이드 메서드라 이게 호출되면 안됨.");
    return false;
}

void BattleBaseLayer::cashBack_AllMagicport() {
    // viewStageClear reaches this through its delayed call, so a battle type without an override
    // only writes this line after its banner.
    eng::log("BattleBaseLayer::cashBack_AllMagicport 호출.  오버라이드 메서드라서 호출되면 안됨. ");
}

void BattleBaseLayer::refreshStage_Infinite() {
    eng::log("BattleBaseLayer::refreshStage_Infinite 호출. 오버라이드 메서드라서 호출되면 안됨.");
}

// The first verdict stands and later calls are ignored. ByScore is turned into Win, Draw or Lose
// before it is stored, because the banner has no case of its own for it. For example, 1200 against
// 900 becomes Win; without a score panel both scores count as 0, which gives Draw.
void BattleBaseLayer::judgeResult_VSMode(VsResultType result) {
    if (isBattleEnded) return;
    if (result == VsResultType::ByScore) {
        result = field_rules::versusResultByScore(stageScoreUI ? stageScoreUI->score_Mine : 0,
                                                  stageScoreUI ? stageScoreUI->score_Rival : 0);
    }
    eng::log("BattleBaseLayer::judgeResult_VSMode - 대전 결과 : %d", static_cast<int>(result));
    vsResult = result;
    // Set before the banner is shown, so a second verdict, a pause or a disconnect arriving from
    // now on finds the battle ended and is ignored.
    isBattleEnded = true;
    // The peer's later messages no longer reach the ended battle.
    if (batRedLayer) batRedLayer->attachVersusBattle(nullptr);
    viewStageClear();
}

// When the peer is lost, the battle goes on against the dummy AI instead of ending. isDummyVS
// makes the switch happen once: a repeated disconnect, or one in a battle that already runs
// against the dummy, returns early.
void BattleBaseLayer::workDisconnet() {
    eng::log("BattleBaseLayer::workDisconnet 호출");
    if (isBattleEnded || isDummyVS) return;
    isDummyVS = true;
    if (batRedLayer) batRedLayer->setDummyVSBattle();
    settingDummyVSAI();
}
