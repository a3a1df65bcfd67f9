// The lane battle's creation and set-up, its HUD, its life on stage and the back key.
#include "battle/lane/BattleLayer.h"

#include <cstdio>
#include <ctime>

#include "app/GoldGemUI.h"
#include "battle/hud/MissionUI.h"
#include "battle/hud/RadarSprite.h"
#include "battle/hud/SolarUI.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/hud/StageTimerUI.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

// The flags and the link are stored before init runs, because init reads them to choose the stage,
// the timer, the score panel and the way the battle starts. Setting them after creation would
// leave a HUD built for another mode.
BattleLayer* BattleLayer::create(BattleReadyLink* owner, bool isVS, bool isDummyVS, bool isInfinite) {
    eng::log("BattleLayer_create 호출");
    return eng::createWith<BattleLayer>([&](BattleLayer& b) {
        b.batRedLayer = owner;
        b.isVSMode = isVS;
        b.isDummyVS = isDummyVS;
        b.isInfinite = isInfinite;
        return b.init();
    });
}

BattleLayer::~BattleLayer() {
    // Undoes the attach at the end of init, so the link keeps no pointer to a destroyed battle. It
    // also runs when init failed before attaching, and then simply passes null.
    if (isVSMode && batRedLayer) batRedLayer->attachVersusBattle(nullptr);
}

bool BattleLayer::init() {
    // A failed base init is the one case that returns false; HUD pieces that cannot be created are
    // left out and the battle goes on.
    if (!BattleBaseLayer::init()) return false;
    tryToNetworkConnect(getLanguageType());
    reserveLists();
    const float s = getScreenScale();
    pos_SummonIcon = eng::Vec2(120 * s, winSize.height / 2 + 380 * s);
    loadGameData_From_MEM();
    curBtType = static_cast<int32_t>(BtType::Lane);
    // These starting values come after the load, so they replace anything it may have put in the
    // same fields.
    curHP_Wall = 1;
    rs_MaxBP = 9999;
    lv_Infinite = 1;
    cnt_OldBomber = 0;
    cnt_UnitsOnField = 0;

    settingStageSprite(isInfinite, false);
    // Without a stage sprite the background is skipped, but the tiles are still drawn.
    if (curStageSpr) drawBG(curStageSpr->bgType, curStageSpr->bgTimeCo);
    drawBGTile(true);
    drawUI();

    addSummonIcon();
    settingReadyEnemyArray();
    settingDummyVSAI();
    settingMission();
    addPlantingCursor();
    addPicket();
    add_Lb_StageSec();
    optimize_speed();
    addWaitingEnemy();
    addStageTimer();
    addStageScore();

    // A versus battle's banner waits for the ready handshake of the frame step.
    if (!isVSMode) {
        // A mission's window comes first, and startReady is then not called from here; without a
        // mission the ready banner starts at once.
        if (curMissionType != 0) {
            popUp_MissionWindow();
        } else {
            startReady();
        }
    }
    readyFadeBox();
    showTutorial();
    if (isVSMode) {
        show_VSRecord();
        // The base units are placed before the link is given this battle, so the peer's messages
        // find them already in place.
        addBaseDefUnit_VSBattle();
        // From here the peer's messages act on this battle.
        if (batRedLayer) batRedLayer->attachVersusBattle(this);
    }
    isVSAlive = true;
    turnOnBackKey();
    return true;
}

void BattleLayer::reserveLists() {
    // The numbers are capacities rather than limits. Reserving before the set-up steps fill the
    // lists avoids reallocations during play.
    myUnitArray.reserve(99);
    enemyUnitArray.reserve(99);
    bulletArray.reserve(250);
    dropItemArray.reserve(30);
    tileArray.reserve(45);
    tempTileArray.reserve(45);
    mySummonIconArray.reserve(7);
    rivalSummonIconArray.reserve(7);
    rivalCardArray.reserve(7);
    plantingUnitArray.reserve(1);
    preloadArray.reserve(50);
    missionUnitArray.reserve(10);
    fenceArray.reserve(5);
    readyEnemyArray.reserve(60);
    myMagicPortArray.reserve(5);
    rivalMagicPortArray.reserve(5);
    holdEnemyArray.reserve(1);
    plantingCursorArray.reserve(5);
}

// --- HUD ---------------------------------------------------------------------------------------------

void BattleLayer::drawUI() {
    eng::log("BattleLayer::drawUI 시작");
    const float s = getScreenScale();
    const float w = winSize.width;
    const float h = winSize.height;

    // File and scale come from one choice and belong together, since the two pictures need
    // different factors.
    const ArtChoice columnArt =
        getMetrics().pickArt("UI/BattleReadyUI/bt_equipbg-ipadhd.png", "UI/BattleReadyUI/bt_equipbg-hd.png");
    eng::Sprite* column = eng::Sprite::create(columnArt.file);
    // An empty sprite stands in for missing art, so the calls below still have a node to work on.
    if (!column) column = eng::Sprite::create();
    column->setScale(columnArt.scale);
    column->setAnchorPoint(eng::Vec2(0, 0.5f));
    column->setPosition(0, h / 2);
    addChild(column, kZIconColumn);

    if (SolarUI* panel = SolarUI::create(this)) {
        panel->setPosition(w / 2 - 480 * s, 72 * s);
        addChild(panel, kZHud);
        // The member is a plain pointer beside the layer's own child reference, and is set only
        // when creation succeeded. The other HUD pieces follow the same pattern.
        solarUI = panel;
    } else {
        eng::log("solar_UI 생성 실패!!");
    }

    if (RadarSprite* radar = RadarSprite::create(this)) {
        radar->setPosition(w / 2 - 280 * s, h - 104 * s);
        addChild(radar, kZHud);
        radarSpr = radar;
    }

    if (GoldGemUI* counter = GoldGemUI::create(this, GoldGemBoth)) {
        goldGemUI = counter;
        addChild(counter, kZHud);
    }

    if (MissionUI* indicator = MissionUI::create(this)) {
        // This x counts from the left edge, while the solar panel and the radar are placed from
        // the middle of the screen.
        indicator->setPosition(440 * s, h - 64 * s);
        addChild(indicator, kZHud);
        missionUI = indicator;
    }

    eng::log("BattleLayer::drawUI 끝");
}

void BattleLayer::add_Lb_StageSec() {
    const float s = getScreenScale();
    char text[32];
    // With curSec_Battle at 95 the text is "M:1 - S:35"; only the seconds are padded.
    std::snprintf(text, sizeof text, "M:%d - S:%02d", curSec_Battle / 60, curSec_Battle % 60);
    eng::Label* label = eng::Label::createWithSystemFont(text, "Arial", 44 * s);
    // A failed label is tried once more with empty text; if that fails too, lb_StageSec is left
    // unset.
    if (!label) label = eng::Label::createWithSystemFont("", "Arial", 44 * s);
    if (!label) return;
    label->setAnchorPoint(eng::Vec2(1, 1));
    label->setPosition(winSize.width / 2 + 520 * s, winSize.height - 40 * s);
    label->setVisible(false);
    addChild(label, kZIconColumn);
    lb_StageSec = label;
}

// The nodes whose art the battle's first hits, drops and shots need, loaded before the start.
void BattleLayer::optimize_speed() {
    // The list holds a reference to each node, so the node and its loaded art outlive this call
    // without being added to the layer. A node that could not be created is skipped.
    auto keep = [this](eng::Node* node) {
        if (node) preloadArray.pushBack(node);
    };
    for (const char* particle : {"Effect/Particle/dragonbress4.plist", "Effect/Particle/explosion_02.plist",
                                 "Effect/Particle/heal.plist", "Effect/Particle/bprecover.plist",
                                 "Effect/Particle/explosion_02.plist"}) {
        keep(eng::ParticleSystem::create(particle));
    }
    keep(ItemSprite::create(false, this, OwnType::Mine, InitType::Plain, true, 0, ItemKind::Bread, 1, 0, 0));
    keep(eng::ParticleSystem::create("Effect/Particle/ptc_deadvolt2.plist"));
    keep(eng::SkeletonNode::create("ObbImg/Bullet/01_swordblaster/skeleton.json",
                                   "ObbImg/Bullet/01_swordblaster/skeleton.atlas", 1.0f));
    const bool wide = isWide();
    for (const char* picture : {"Effect/dameff_nor", "Effect/criticalmsg", "Effect/critical"}) {
        // The suffix follows the screen: "Effect/critical" becomes "Effect/critical-ipadhd.png"
        // when wide, else "Effect/critical-hd.png". The two pictures after the loop have a single
        // version.
        keep(eng::Sprite::create(std::string(picture) + (wide ? "-ipadhd.png" : "-hd.png")));
    }
    keep(eng::Sprite::create("Effect/dameff_03.png"));
    keep(eng::Sprite::create("Effect/critical_02.png"));
}

void BattleLayer::addStageTimer() {
    // A campaign stage gets no timer, so code using stageTimerUI has to allow for that.
    if (!isVSMode && !isInfinite) return;
    // The null shop marks a battle's clock. The timer reads isInfinite while being created: it
    // starts at 0 for an infinite run and at 390 for versus.
    StageTimerUI* timer = StageTimerUI::create(this, nullptr);
    if (!timer) return;
    const float s = getScreenScale();
    timer->setPosition(winSize.width / 2 - 448 * s, winSize.height - 80 * s);
    addChild(timer, kZHud);
    stageTimerUI = timer;
}

// The versus score panel, in versus battles only.
void BattleLayer::addStageScore() {
    if (!isVSMode) return;
    StageScoreUI* panel = StageScoreUI::create(this);
    if (!panel) {
        eng::log("BattleLayer::addStageScore - 점수판 생성 실패");
        return;
    }
    const float s = getScreenScale();
    panel->setPosition(winSize.width / 2 + 304 * s, winSize.height - 80 * s);
    addChild(panel, kZHud);
    stageScoreUI = panel;
}

// --- on stage ----------------------------------------------------------------------------------------

void BattleLayer::onEnter() {
    BattleBaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    schedule(&BattleLayer::frameDraw);
    schedule(&BattleLayer::frameRefresh_ParamLabel, 0.04f);
    // onExit stops the summon, enemy and BP item timers as well, yet none of them is scheduled by
    // name here; the current speed mode is applied again on each entry.
    refreshBtSpd(btSpdMode);
    // kHandshakeChecks counts these periods, so its 2 amount to 32 s.
    if (isVSMode) schedule(&BattleLayer::sche_CheckVSMaintain, 16.0f);
    schedule(&BattleLayer::sche_BattleAddLogic, 5.0f);
    // The seed has one-second resolution, so two entries within the same second start the same
    // sequence.
    eng::Random::instance().srand48(static_cast<long>(std::time(nullptr)));
    refreshBGM();
}

void BattleLayer::onExit() {
    BattleBaseLayer::onExit();
    unschedule(&BattleLayer::frameDraw);
    unschedule(&BattleLayer::frameRefresh_ParamLabel);
    // These three are not started by name in onEnter but must stop too, or they would go on acting
    // on a battle that has left the stage.
    unschedule(&BattleLayer::reduce_SummonSec_Schedule);
    unschedule(&BattleLayer::sche_Event_addEnemy);
    unschedule(&BattleLayer::sche_Event_AddBPItem);
    // The test mirrors the one in onEnter. A timer added there needs its counterpart here.
    if (isVSMode) unschedule(&BattleLayer::sche_CheckVSMaintain);
    unschedule(&BattleLayer::sche_BattleAddLogic);
    setTouchEnabled(false);
}

void BattleLayer::startReady() {
    BattleBaseLayer::startReady();
    // The delay runs on a child instead of the layer itself, so it goes away with the layer whose
    // this the callback captures. The carrier removes itself once the callback has run.
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kReadySeconds), eng::CallFunc::create([this] {
                                                 // The start comes before the ports, both in the same
                                                 // callback, so no frame falls between them.
                                                 startReadyEnd();
                                                 addMagicPort();
                                             }),
                                             eng::RemoveSelf::create(), nullptr));
}

// A versus battle ignores the back key; elsewhere it answers an open popup with No, or pauses
// and resumes.
void BattleLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) {
        eng::log("BattleLayer::onKeyReleased - 키 코드 %d", static_cast<int>(key));
        return;
    }
    if (isVSMode) {
        eng::log("BattleLayer::onKeyReleased - 대전 중이라 백키 무시");
        return;
    }
    // An open popup is recognised by visibility, so the window object has to exist even while
    // nothing is shown. Testing it first makes one press either answer the popup or toggle the
    // pause, not both.
    if (getPopupWindow()->isVisible()) {
        clickPopupNo(nullptr);
    } else {
        playPause(nullptr);
    }
}
