// The duel's creation and set-up, its HUD and command buttons, its life on stage, the ready
// banner and the back key.
#include "battle/duel/DuelLayer.h"

#include <ctime>

#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "battle/duel/DuelRules.h"
#include "battle/duel/DuelUnStUI.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr SpnBtnType kAttackButton = 26;
constexpr SpnBtnType kAvoidButton = 27;
constexpr SpnBtnType kSkillButton = 28;
// The duel opens with the player's Old Barbarian at his roster values against a level-1 Soldier.
constexpr int32_t kRosterLevel = -1;

}  // namespace

DuelLayer* DuelLayer::create(BattleReadyLink* owner, bool isVS, bool isDummyVS, bool isInfinite) {
    eng::log("DuelLayer::create 호출");
    // The arguments are stored before init() runs because init() already reads isInfinite when it
    // sets up the stage. createWith is a friend of the class, which lets it reach the private
    // constructor.
    return eng::createWith<DuelLayer>([&](DuelLayer& d) {
        d.batRedLayer = owner;
        d.isVSMode = isVS;
        d.isDummyVS = isDummyVS;
        d.isInfinite = isInfinite;
        return d.init();
    });
}

DuelLayer::~DuelLayer() = default;

// Only a failing base init stops the set-up. The stage is settled before the background that reads
// it, then come the HUD, the opening units and the ready wait. A missing counter, status widget or
// button leaves its field null and the duel still opens.
bool DuelLayer::init() {
    if (!BattleBaseLayer::init()) return false;
    loadGameData_From_MEM();
    curBtType = static_cast<int32_t>(BtType::Duel);
    if (spnBtSpd) spnBtSpd->setVisible(false);
    if (lbBtSpd) lbBtSpd->setVisible(false);
    myUnitArray.reserve(5);
    enemyUnitArray.reserve(5);
    turnUnitArray.reserve(10);

    settingStageSprite(isInfinite, false);
    if (curStageSpr) drawBG(curStageSpr->bgType, curStageSpr->bgTimeCo);
    drawBGTile(false);
    drawUI();
    addUnStUI();
    addUIBtn();
    opt_AllEffect();

    // The player's unit joins first; as the first of his side it becomes the commanded one.
    addUnit(true, UnitKind::OldBarbarian, kRosterLevel, false);
    addUnit(false, UnitKind::Soldier, 1, false);
    startReady();
    readyFadeBox();
    turnOnBackKey();
    return true;
}

void DuelLayer::drawUI() {
    if (GoldGemUI* counter = GoldGemUI::create(this, GoldGemBoth)) {
        goldGemUI = counter;
        addChild(counter, kZHud);
    }
}

void DuelLayer::addUnStUI() {
    duelUnStUI = DuelUnStUI::create();
    if (!duelUnStUI) {
        eng::log("DuelLayer::addUnStUI - 상태 위젯 생성 실패");
        return;
    }
    // A fifth across and a tenth up the window: at 1280 x 720, for example, that is (256, 72).
    duelUnStUI->setPosition(0.2f * winSize.width, 0.1f * winSize.height);
    addChild(duelUnStUI, kZCommands);
}

void DuelLayer::addUIBtn() {
    const duel_screen_rules::CommandPlaces at = duel_screen_rules::commandPlaces(winSize.width, getScreenScale());
    isCommandBtnActive = true;
    // The command icons share their art with other screens; their stand-ins name the command.
    auto add = [this](SpnBtnType kind, eng::Vec2 position, const char* role) {
        SpineButton* button = SpineButton::create(kind, getLanguageType());
        if (!button) return button;
        button->setPosition(position);
        // The role strings repeat the keys of the duel's word rows, where "attack" carries
        // "Sword", so a change to one needs the same change in the other.
        if (eng::SkeletonNode* art = button->getSkeleton()) art->setStandInRole(role);
        addChild(button, kZCommands);
        return button;
    };
    spnBtAttack = add(kAttackButton, at.attack, "attack");
    spnBtSkill = add(kSkillButton, at.skill, "skill");
    spnBtAvoid = add(kAvoidButton, at.avoid, "avoid");
}

void DuelLayer::onEnter() {
    BattleBaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    schedule(&DuelLayer::frameDraw);
    // The AI turns tick once a second, apart from the frame step above, which is scheduled without
    // an interval.
    schedule(&DuelLayer::runTurnUnit, 1.0f);
    // Seeding happens on every entry, after init() has added the opening units, so it affects only
    // later draws.
    eng::Random::instance().srand48(static_cast<long>(std::time(nullptr)));
    eng::log("DuelLayer::onEnter_종료");
}

void DuelLayer::onExit() {
    BattleBaseLayer::onExit();
    unschedule(&DuelLayer::frameDraw);
    unschedule(&DuelLayer::runTurnUnit);
    setTouchEnabled(false);
}

void DuelLayer::startReady() {
    BattleBaseLayer::startReady();
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    // The wait runs on a child node of its own, whose actions go with it. RemoveSelf therefore
    // stands last: placed before the call, it would remove the carrier before startReadyEnd() had
    // run.
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kReadySeconds),
                                             eng::CallFunc::create([this] { startReadyEnd(); }), eng::RemoveSelf::create(),
                                             nullptr));
}

// The back key does nothing in a duel: the exit popup is the way out.
void DuelLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    eng::log("DuelLayer::onKeyReleased - 듀얼에서는 무시, 키 코드 %d", static_cast<int>(key));
}
