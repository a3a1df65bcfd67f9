// The party game's creation, its widgets and player panels, its life on stage, the back key,
// the turn order and the frame step.
#include "battle/party/DogFoodLayer.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "battle/party/PartyRules.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// Builds the party game's screen, passes the turn from player to player and advances the field
// each frame. Creation stores the player count first, then makes the widgets and one panel for
// each player, and only then the stage and the first turn, since those steps use what came before.
// curTurn and curDogScore name the active player, and changeTurn either moves them on and lays out
// a new item or ends the game. While an item is carried, the frame step tests it for theft, and a
// theft leads back into changeTurn.
constexpr float kPartyMusicVolume = 0.3f;
constexpr float kDashRollSeconds = 2.6f;
constexpr float kDashPercent = 60.0f;
// The turn banner's plate: dark enough that the field's balloon and ring edges do not show
// through the words, light enough that the field stays in sight.
constexpr eng::Color4B kTurnPlateColour{10, 12, 20, 170};

}  // namespace

eng::Scene* DogFoodLayer::createScene(int32_t players) {
    DogFoodLayer* layer = create(players);
    if (!layer) {
        eng::log("DogFoodLayer::createScene - %d 인용 파티 게임을 만들지 못함", players);
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

DogFoodLayer* DogFoodLayer::create(int32_t players) { return eng::createAutoreleased<DogFoodLayer>(players); }

DogFoodLayer::~DogFoodLayer() = default;

// The count is stored before init() runs, because addUI, addScores and the turn banner read
// amtPlayer. Counts outside 1 to kMaxPlayers are refused before anything is built.
bool DogFoodLayer::init(int32_t players) {
    if (players < 1 || players > party_rules::kMaxPlayers) {
        eng::log("DogFoodLayer::init - 플레이어 수 %d 는 범위 밖", players);
        return false;
    }
    amtPlayer = players;
    eng::log("DogFoodLayer::init - %d 인용 파티 게임", players);
    return init();
}

bool DogFoodLayer::init() {
    if (!BattleBaseLayer::init()) return false;
    isBattleEnded = false;
    landmarkArr.reserve(10);
    carryItemArr.reserve(10);
    bonusItemArr.reserve(10);
    dragRoute.reserve(10);
    sec_DashTimer = 0;
    sec_SpeedSample = 0;
    loadGameData_From_MEM();
    curBtType = toInt(BtType::Party);
    drawBGTile(false);
    addUI();
    addScores();
    // addScores skips a panel that could not be made, so a short array shows the failure here. The
    // landmarks are checked once at this point because later code, such as isSafeDistance, uses
    // both pointers without a test.
    if (dogScoreArr.size() != static_cast<std::size_t>(amtPlayer) || !portUnit || !moaiUnit) {
        eng::log("DogFoodLayer::init - 패널이나 랜드마크를 만들지 못함");
        return false;
    }
    // This needs the panels for scoreOf and the turnDial made by addUI for the banner, so it
    // cannot move above either call.
    setCurScore(0);
    dogStage = DogStage::create();
    if (!dogStage) return false;
    addChild(dogStage);
    refreshStage(0);
    showTutorial();
    turnOnBackKey();
    isBattleStarted = true;
    return true;
}

// The base layer's pause, speed and exit controls are hidden here, not removed, so their pointers
// stay usable. The home button starts hidden too. Lengths are multiplied by the screen scale,
// while positions follow the window size.
void DogFoodLayer::addUI() {
    const float s = getScreenScale();
    const float w = winSize.width;
    const float h = winSize.height;
    btnHome = SpineButton::create(40, LangType::English);
    if (btnHome) {
        btnHome->setPosition(w / 2, h - 100 * s);
        btnHome->setVisible(false);
        addChild(btnHome, kZPanels);
    }
    if (menuPause) {
        menuPause->setPosition(w / 2, h - 100 * s);
        menuPause->setVisible(false);
    }
    if (spnBtSpd) spnBtSpd->setVisible(false);
    if (lbBtSpd) lbBtSpd->setVisible(false);
    if (menuExit) menuExit->setVisible(false);

    goldGemUI = GoldGemUI::create(this, GoldGemGemsOnly);
    if (goldGemUI) {
        addChild(goldGemUI, kZPanels);
        if (amtPlayer > 1) goldGemUI->viewChange(false);
    }

    // Registers a landmark in landmarkArr, whose members frameDraw re-sorts by height. On failure
    // it returns null and registers nothing, which init turns into a failed creation.
    auto landmark = [this](UnitKind kind) {
        UnitSprite* unit = UnitSprite::create(false, nullptr, 1, LangType::English, BtType::Party, this, 0, kind, 0,
                                              0, false, false, false);
        if (!unit) return unit;
        landmarkArr.pushBack(unit);
        addChild(unit, depthAt(unit->getPositionY()));
        return unit;
    };
    portUnit = landmark(UnitKind::MagicPort);
    moaiUnit = landmark(UnitKind::Moai);
    // The port's art faces the field as drawn.
    if (portUnit && portUnit->skell_Node) portUnit->skell_Node->setScaleX(std::abs(portUnit->skell_Node->getScaleX()));

    // The banner's words lie over the whole field, on a plate drawn just before them.
    turnPlate_ = eng::LayerColor::create(kTurnPlateColour, 0, 0);
    // The plate has no size until fitTurnPlate measures the first banner. It shares its z-order
    // with turnDial, so being added first is what puts it beneath the words.
    turnPlate_->setVisible(false);
    addChild(turnPlate_, kZTurnBanner);
    turnDial = DialogWindow::create();
    turnDial->setEnv(13);
    turnDial->setAlignment(AlignCentre);
    turnDial->setFontSize(static_cast<int>(80 * s));
    turnDial->setTextOrigin(eng::Vec2(w / 2, 0.7f * h));
    addChild(turnDial, kZTurnBanner);
}

// Slots 0 to 3 fill the top left, top right, bottom left and bottom right corners. Positions are
// panel centres, hence the half sizes: on a 1920 by 1080 window a 400 by 200 panel in slot 1
// stands at (1720, 980).
void DogFoodLayer::addScores() {
    const float w = winSize.width;
    const float h = winSize.height;
    for (int32_t i = 0; i < amtPlayer; ++i) {
        DogScore* panel = DogScore::create(this, i);
        if (!panel) continue;
        dogScoreArr.pushBack(panel);
        const float pw = panel->panelSize.width;
        const float ph = panel->panelSize.height;
        switch (i) {
            case 0: panel->setPosition(pw / 2, h - ph / 2); break;
            case 1: panel->setPosition(w - pw / 2, h - ph / 2); break;
            case 2: panel->setPosition(pw / 2, ph / 2); break;
            case 3: panel->setPosition(w - pw / 2, ph / 2); break;
            default: panel->setPosition(w / 2, h / 2); break;
        }
        addChild(panel, kZPanels);
    }
}

// Looks the slot up by coPlayer and not by array index, as a panel's place in the array shifts if
// an earlier one was skipped.
DogScore* DogFoodLayer::scoreOf(int32_t slot) const {
    for (DogScore* panel : dogScoreArr) {
        if (panel->coPlayer == slot) return panel;
    }
    return nullptr;
}

int32_t DogFoodLayer::depthAt(float y) const { return grid_rules::fieldBandZ(y, getScreenScale()); }

const char* DogFoodLayer::textOf(const char* english, const char* korean) const {
    return languageType == toInt(LangType::Korean) ? korean : english;
}

// --- on stage ----------------------------------------------------------------------------------------

void DogFoodLayer::onEnter() {
    BattleBaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    schedule(&DogFoodLayer::frameDraw);
    schedule(&DogFoodLayer::scheDropItem, kDropInterval);
    // Reseeds the generator each time the layer enters the stage, so item offsets, drops and
    // dashes differ between games started at different seconds.
    eng::Random::instance().srand48(static_cast<long>(std::time(nullptr)));
    if (getAudioEngine()) getAudioEngine()->setBackgroundMusicVolume(kPartyMusicVolume);
    refreshBGM();
}

// Undoes both schedules and the touch registration of onEnter; a timer added there needs its
// counterpart here.
void DogFoodLayer::onExit() {
    BattleBaseLayer::onExit();
    unschedule(&DogFoodLayer::frameDraw);
    unschedule(&DogFoodLayer::scheDropItem);
    setTouchEnabled(false);
}

// The back key only closes an open common popup; the game is left through its home button.
void DogFoodLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK || isVSMode) return;
    if (getPopupWindow()->isVisible()) clickPopupNo(nullptr);
}

// --- turns -----------------------------------------------------------------------------------------

void DogFoodLayer::setCurScore(int32_t slot) {
    // Sets the slot first, then the panel looked up from it, so the two agree. addItemByCurTurn
    // reads curTurn, and life changes go through curDogScore.
    curTurn = slot < amtPlayer && slot >= 0 ? slot : 0;
    curDogScore = scoreOf(curTurn);
    if (!isBattleEnded) showTurnBanner();
}

void DogFoodLayer::showTurnBanner() {
    if (amtPlayer < 2 || !curDogScore) return;
    // A turn can pass while the previous banner is still fading. Its actions are stopped and the
    // opacity reset so that two sequences do not drive the same node.
    turnDial->stopAllActions();
    turnDial->setOpacity(0);
    turnDial->runTxt(curDogScore->strName + textOf(" Turn", " 턴"));
    turnDial->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::DelayTime::create(0.5f),
                                              eng::FadeOut::create(0.5f), nullptr));
    // The plate comes before the words and goes after them, so they never show without it.
    fitTurnPlate();
    // The plate's 0.15 + 1.1 + 0.25 s add up to the 1.5 s of the words' three half-second steps.
    // Change the two sequences together, or one will outlast the other.
    turnPlate_->stopAllActions();
    turnPlate_->setOpacity(0);
    turnPlate_->runAction(eng::Sequence::create(eng::FadeTo::create(0.15f, kTurnPlateColour.a),
                                                eng::DelayTime::create(1.1f), eng::FadeTo::create(0.25f, 0),
                                                nullptr));
}

// The plate spans the banner's words with a margin of a sixth of the font beside them (the
// longest name stays clear of the top panels) and a tenth above and below.
void DogFoodLayer::fitTurnPlate() {
    const eng::RefVector<eng::Node>& glyphs = turnDial->getGlyphs();
    if (glyphs.empty()) {
        turnPlate_->setVisible(false);
        return;
    }
    // The union starts from a real glyph box. Starting from an empty rect would stretch the plate
    // to the dial's origin.
    eng::Rect words = glyphs.at(0)->getBoundingBox();
    for (const eng::Node* glyph : glyphs) {
        const eng::Rect box = glyph->getBoundingBox();
        const float minX = std::min(words.getMinX(), box.getMinX());
        const float minY = std::min(words.getMinY(), box.getMinY());
        words = eng::Rect(minX, minY, std::max(words.getMaxX(), box.getMaxX()) - minX,
                          std::max(words.getMaxY(), box.getMaxY()) - minY);
    }
    const auto font = static_cast<float>(turnDial->getFontSize());
    // Glyph boxes are in turnDial's space while the plate is a child of the layer, so the corner
    // goes through world space. With a font of 60 it lies 10 left of and 6 below the words, and
    // the size below grows by 20 and 12 to leave equal margins opposite.
    const eng::Vec2 corner = convertToNodeSpace(
        turnDial->convertToWorldSpace(eng::Vec2(words.getMinX() - font / 6, words.getMinY() - 0.1f * font)));
    turnPlate_->setContentSize(eng::Size(words.size.width + font / 3, words.size.height + 0.2f * font));
    turnPlate_->setPosition(corner);
    turnPlate_->setVisible(true);
}

// Expects the finished item to be gone and any lost life already counted, as removeCurItem
// arranges. Several players need two survivors to go on, while a single player needs only one life
// left.
void DogFoodLayer::changeTurn() {
    if (amtPlayer > 1) {
        std::array<int32_t, party_rules::kMaxPlayers> lives{};
        int32_t alive = 0;
        for (DogScore* panel : dogScoreArr) {
            // coPlayer indexes the fixed-size array below, so a slot outside it is skipped. Slots
            // without a panel keep 0 lives.
            if (panel->coPlayer < 0 || panel->coPlayer >= party_rules::kMaxPlayers) continue;
            lives[static_cast<std::size_t>(panel->coPlayer)] = panel->curLife;
            if (panel->curLife > 0) ++alive;
        }
        const std::optional<int32_t> next = party_rules::nextTurn(curTurn, lives, amtPlayer);
        // With lives of 2, 0, 1 and 0 two players are alive and play continues. Once only one is
        // left the game ends, even though that player could still take a turn.
        if (alive >= 2 && next) {
            // The slot must change before the item is added, since addItemByCurTurn takes the item
            // kind from the panel of curTurn.
            setCurScore(*next);
            addItemByCurTurn();
        } else {
            runGameEnd();
        }
        return;
    }
    if (curDogScore && curDogScore->curLife > 0) {
        addItemByCurTurn();
    } else {
        runGameEnd();
    }
}

// --- frame step ------------------------------------------------------------------------------------

void DogFoodLayer::frameDraw(float dt) {
    eng::Random& random = eng::Random::instance();
    sec_DashTimer += dt;
    sec_SpeedSample += dt;
    if (sec_DashTimer > kDashRollSeconds) {
        if (random.random01() * 100.0f < kDashPercent) runEnemyDashRandom();
        // The timer restarts at a value between -5 and 0 whether or not a dash ran, so the next
        // roll comes about 2.6 to 7.6 s later. A random value of 0.5 sets it to -2.5 and gives a
        // wait of 5.1 s.
        sec_DashTimer = -5.0f * random.random01();
    }
    if (sec_SpeedSample > party_rules::kSpeedSampleSeconds) {
        // The older drag point is refreshed only once per sample period. onTouchMoved therefore
        // judges speed by the distance covered since the last sample, not by one touch event.
        pos_DragPrev = pos_Drag;
        sec_SpeedSample = 0;
    }
    // Checked each frame because an enemy can walk up to an item that is held still, when no move
    // event arrives. A theft clears curItem and passes the turn before the rest of this step runs.
    if (curItem && !isBattleEnded) isStealItem(false, curItem->getPosition());

    // Draw order follows height on the field, so moving pieces pass in front of or behind one
    // another correctly. It is recomputed each frame because positions change.
    for (eng::Node* landmark : landmarkArr) landmark->setLocalZOrder(depthAt(landmark->getPositionY()));
    for (ItemSprite* item : carryItemArr) item->setLocalZOrder(depthAt(item->getPositionY()));
    // A sword kill takes enemies off the list; step over a copy.
    const eng::RefVector<UnitSprite> enemies = enemyUnitArray;
    for (UnitSprite* enemy : enemies) {
        enemy->setLocalZOrder(depthAt(enemy->getPositionY()));
        enemy->doAction_Dog(dt);
    }
}
