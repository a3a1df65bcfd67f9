// Battle-ready screen: creation, layout, its buttons, the battle start, back and its life on stage.
#include "units/screens/BattleReadyLayer.h"

#include "actors/summon/SummonIconSprite.h"
#include "app/CurrentScreen.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"
#include "state/services/GameSharing.h"
#include "units/screens/BattleScene.h"

eng::Scene* BattleReadyLayer::createScene(bool isVS, bool isInfinite) {
    return eng::sceneWith<BattleReadyLayer>(isVS, isInfinite);
}

BattleReadyLayer* BattleReadyLayer::create(bool isVS, bool isInfinite) {
    return eng::createAutoreleased<BattleReadyLayer>(isVS, isInfinite);
}

bool BattleReadyLayer::init(bool vs, bool infinite) {
    // The flags must stand before init() runs, because it branches on isVS for the versus roll,
    // the buttons and the background.
    isVS = vs;
    isInfinite = infinite;
    curMenuLType = MenuLType::BattleReady;
    return init();
}

BattleReadyLayer::~BattleReadyLayer() { CurrentScreen<BattleReadyLayer>::clear(this); }

bool BattleReadyLayer::init() {
    if (!MenuLayer::init()) return false;
    // Registered ahead of the compensation query, since the host's answer finds its screen through
    // CurrentScreen.
    CurrentScreen<BattleReadyLayer>::set(this);
    askToJavaBugReward();
    if (isVS) {
        tryToNetworkConnect(getLanguageType());
        rollVersusStage();
        const bool available = GameSharing::isGameCenterAvailable();
        eng::log("BattleReadyLayer::init - isGameCenterAvailable : %d", available ? 1 : 0);
        if (available) GameSharing::initGameSharing();
    }
    // Null means that no battle has been started from here; runCancelVsBattle relies on it to tell
    // a pending start from a finished one.
    curBattleLayer = nullptr;
    loadGameData_From_MEM();
    // A save that failed its check: the warning covers the screen and nothing else is built.
    if (endsSetUpUnderCheatWarning()) return true;
    curCardPage = 1;
    // The order matters from here on: the background and the tutorial read curStageSpr, and
    // refreshMenuItem and the tutorial use the buttons that createMenu makes.
    settingStageSprite();
    createUI();
    createMenu();
    refreshCurPageSummonicons();
    refreshSelSummonIcons();
    // A lane screen outside versus takes its background from the stage card. The other cases go to
    // createBg, which adds nothing unless the screen is versus.
    if (curBtType == static_cast<int32_t>(BtType::Lane) && !isVS && curStageSpr) {
        drawBG(curStageSpr->bgType, curStageSpr->bgTimeCo);
    } else {
        createBg();
    }
    refreshMenuItem();
    runStartedTutorial();
    refreshTutorial();
    displayAd();
    turnOnBackKey();
    return true;
}

void BattleReadyLayer::rollVersusStage() {
    eng::Random& random = eng::Random::instance();
    // An even choice between region 0 and 1, then a zone cut down to a whole number: a roll of
    // 0.73 gives region 1, and the same roll for the zone gives 7. With a real peer the values may
    // still change, as applyHello takes the smaller of both sides.
    vs_Region = random.random01() * 100 < 50 ? 0 : 1;
    vs_ZoneNum = static_cast<int32_t>(random.random01() * 10);
}

void BattleReadyLayer::createBg() {
    if (isVS) addTitleBG(false, true, 130);
}

// The banners wait 1 s on an empty node of their own.
void BattleReadyLayer::runStartedTutorial() {
    // An action belongs to the node it runs on, so stopping the actions of the screen or of its
    // action runner leaves this wait alone. RemoveSelf takes the carrier out once the banners have
    // been called.
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                             eng::CallFunc::create([this] { showTutorial(); }),
                                             eng::RemoveSelf::create(true), nullptr));
}

void BattleReadyLayer::settingStageSprite() {
    StageData_MEM* record = findStageRecord(myStageArray_A_MEM, curRegion, curStageNo);
    if (!record) {
        eng::log("BattleReadyLayer::settingStageSprite - no record of stage %d-%d; the first stage stands in", curRegion,
                 curStageNo);
        // The fallback counts on at least one loaded record, as front() has no meaning on an empty
        // array.
        record = myStageArray_A_MEM.front();
    }
    StageSprite* stage = StageSprite::create(this, record);
    if (!stage) return;  // logged by the stage
    const float s = getScreenScale();
    // The card is hidden and parked far off the lower left. It is kept for its data: init reads
    // the background from it and refreshTutorial the stage.
    stage->setPosition(-800 * s, -800 * s);
    stage->setVisible(false);
    addChild(stage, -100);
    curStageSpr = stage;
}

// --- layout -------------------------------------------------------------------------------------------

void BattleReadyLayer::createUI() {
    MenuLayer::createUI();
    // Only campaign and infinite screens sell.
    if (trashCan && (curBtType != static_cast<int32_t>(BtType::Lane) || isVS)) {
        // Moved out of sight rather than removed, so the pointer stays usable for code that still
        // tests or places the can.
        trashCan->setPosition(-2 * winSize.width, -winSize.height);
    }
    addDragHints();
    if (isInfinite) addInfiniteRecord();
}

void BattleReadyLayer::createMenu() {
    MenuLayer::createMenu();
    if (isVS && menuShop) menuShop->setPosition(-winSize.width, -winSize.height);
    addBattleButtons();
}

// Makes the buttons first and then sorts them by mode: outside versus just the start button stays
// visible, while in versus it is hidden and the others are stacked in a column.
void BattleReadyLayer::addBattleButtons() {
    const float s = getScreenScale();
    const float w = winSize.width;
    const float h = winSize.height;
    // The start and VS buttons share this place at first; one of them is hidden below, and in
    // versus the VS button moves to the column's foot.
    const eng::Vec2 battlePlace = curPage_SumIcon_Pos + eng::Vec2(363 * s, 258.4f * s);
    startBtn = addLanguageButton(kStartKind, battlePlace, kZButton);
    vsBtn = addLanguageButton(kVsKind, battlePlace, kZButton);
    for (SpineButton* b : {startBtn, vsBtn}) {
        if (b) b->setScale(0.9f);
    }
    // Cut to a whole number: a scale of 0.333 gives 99, not 99.9. addVersusCaptions computes d the
    // same way, so its offsets fit this column.
    const float d = static_cast<float>(static_cast<int>(300 * s));
    const eng::Vec2 a(w / 2 - 460 * s, h - 110 * s);
    rankBtn = addLanguageButton(kRankKind, a, kZButton);
    achieveBtn = addLanguageButton(kAchieveKind, a + eng::Vec2(d, 0), kZButton);
    if (!isVS) {
        for (SpineButton* b : {vsBtn, rankBtn, achieveBtn}) {
            if (b) b->setVisible(false);
        }
        // Leaving here keeps recordBtn null outside versus, so its users must test it.
        return;
    }
    if (startBtn) startBtn->setVisible(false);
    // The column of four from the top down in steps of 0.9 d. Started at 0.6 h it would put the
    // VS button below the screen's lower edge (at -0.15 h on a 16:9 screen), so it starts half
    // a disc below the top edge and all four show.
    const eng::Vec2 b(w / 2, h - 0.45f * d);
    // At scale 1, d is 300 and the step 270: the record button sits 135 below the top edge,
    // ranking 405, achievements 675 and VS 945.
    const float step = 0.9f * d;
    recordBtn = addLanguageButton(kRecordKind, b, kZButton);
    if (rankBtn) rankBtn->setPosition(b + eng::Vec2(0, -step));
    if (achieveBtn) achieveBtn->setPosition(b + eng::Vec2(0, -2 * step));
    if (vsBtn) vsBtn->setPosition(b + eng::Vec2(0, -3 * step));
    // The captions copy the buttons' positions, so the column must be in place before this call.
    addVersusCaptions();
    if (curBtType == static_cast<int32_t>(BtType::Party)) {
        for (SpineButton* hidden : {vsBtn, recordBtn}) {
            if (hidden) hidden->setVisible(false);
        }
    }
}

void BattleReadyLayer::refreshMenuItem() {
    // The opacity is more than a look: match making and the versus start accept the VS button at
    // 255 only, so an empty formation blocks both.
    const uint8_t battleOpacity = sel_SumIcon_Arr.empty() ? 100 : 255;
    if (SpineButton* battle = isVS ? vsBtn : startBtn) {
        if (battle->getSkeleton()) battle->getSkeleton()->setOpacity(battleOpacity);
    }
    const uint8_t arrowOpacity = maxCardPage > 1 ? 255 : 100;
    for (SpineButton* arrow : {buttonLeft, buttonRight}) {
        if (arrow && arrow->getSkeleton()) arrow->getSkeleton()->setOpacity(arrowOpacity);
    }
}

// --- readiness, battle start, back ------------------------------------------------------------------

bool BattleReadyLayer::isAbleToWorkState() const {
    if (!MenuLayer::isAbleToWorkState()) {
        eng::log("BattleReadyLayer::isAbleToWorkState - a card show runs or the store is opening");
        return false;
    }
    if (getPopupDim()->isVisible()) {
        eng::log("BattleReadyLayer::isAbleToWorkState - the popup is open");
        return false;
    }
    if (isChangingScene()) {
        eng::log("BattleReadyLayer::isAbleToWorkState - the scene is changing");
        return false;
    }
    if (getFadeOverlay()->getOpacity() != 0) {
        eng::log("BattleReadyLayer::isAbleToWorkState - the screen is fading");
        return false;
    }
    return true;
}

void BattleReadyLayer::goToSingleBattle() {
    if (!isAbleToWorkState()) return;
    // Marks the change before the wait begins, so a second press during the fade is refused by
    // isAbleToWorkState.
    beginSceneChange();
    fadeOutWithLoading(getLanguageType());
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    playEffect(kBattleInSound);
    saveGameData_To_MEM();
    // The battle is built after the fade's time has passed. The wait sits on the action runner,
    // where runCancelVsBattle can stop it.
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { goToSingleBattle_Core(); }), nullptr));
}

// The battle's scene replaces this one and keeps it alive beneath the battle (BattleScene).
void BattleReadyLayer::goToSingleBattle_Core() {
    // Stays null for a type without a single battle, such as Party; the screen then comes back
    // through stayAfterMissingScene.
    SaveLayer* battle = nullptr;
    if (curBtType == static_cast<int32_t>(BtType::Lane)) {
        // The two false values stand where goToVSBattle_Core passes true and its dummy flag.
        battle = SceneRegistry::make<SceneTarget::StageBattle>(this, false, false, isInfinite);
    } else if (curBtType == static_cast<int32_t>(BtType::Duel)) {
        battle = SceneRegistry::make<SceneTarget::Duel>(this, false, false, isInfinite);
    } else {
        eng::log("BattleReadyLayer::goToSingleBattle_Core 에서 범위 에러 발생! curBtType %d", curBtType);
    }
    BattleScene* scene = battle ? BattleScene::create(dynamic_cast<eng::Scene*>(getParent())) : nullptr;
    if (!scene) {
        stayAfterMissingScene();
        return;
    }
    scene->addChild(battle);
    // From here on a late cancel no longer brings this screen back, since runCancelVsBattle does
    // so only while this pointer is null.
    curBattleLayer = battle;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, scene, eng::Color3B::BLACK));
}

void BattleReadyLayer::backScene(eng::Ref* sender) {
    // The back key comes through here too, with a null sender, so it obeys the same gate as the
    // button.
    if (!isAbleToWorkState()) return;
    MenuLayer::backScene(sender);
}

void BattleReadyLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene(nullptr);
}

// --- on stage ----------------------------------------------------------------------------------------

void BattleReadyLayer::onEnter() {
    MenuLayer::onEnter();
    // Scheduled on each entry because onExit takes it off: icons stand still while a battle covers
    // the screen, and glide again on return, when the face unit and the music are renewed as well.
    schedule(&BattleReadyLayer::frameDraw);
    refreshMyFaceUnit();
    playScreenMusic();
}

void BattleReadyLayer::onExit() {
    unschedule(&BattleReadyLayer::frameDraw);
    MenuLayer::onExit();
}

void BattleReadyLayer::playScreenMusic() {
    if (isBGMOn) setBGM(isVS ? kVersusMusic : kMusic, false);
}

void BattleReadyLayer::frameDraw(float) {
    // Entries are used without a null test, so both lists must hold live icons.
    for (SummonIconSprite* icon : curPage_SumIcon_Arr) icon->frameDraw();
    for (SummonIconSprite* icon : sel_SumIcon_Arr) icon->frameDraw();
}

// --- the link a battle keeps to this screen ----------------------------------------------------------

void BattleReadyLayer::stopScreenWork() {
    stopAllActions();
    // This drops frameDraw as well; the next onEnter schedules it again.
    unscheduleAllCallbacks();
}
