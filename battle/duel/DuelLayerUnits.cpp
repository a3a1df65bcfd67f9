// Units joining and leaving the duel, the off-screen preload of their motions, and what the
// units ask of the duel: the commanded unit, the AI turn and its queue, the attack button and
// the status widget.
#include "battle/duel/DuelLayer.h"

#include "app/SpineButton.h"
#include "battle/duel/DuelRules.h"
#include "battle/duel/DuelUnStUI.h"
#include "battle/field/GridRules.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

// Seconds each motion plays before the next one starts in optLoad.
constexpr float kPreloadStep = 0.5f;

}  // namespace

// Goes by HP and not by list size, because a unit at 0 HP stays listed until removeFallen sees
// is_Died.
int32_t DuelLayer::liveUnits(bool mine) const {
    int32_t n = 0;
    for (const UnitSprite* unit : mine ? myUnitArray : enemyUnitArray) {
        if (unit->curHP > 0) ++n;
    }
    return n;
}

void DuelLayer::addUnit(bool mine, UnitKind kind, int32_t level, bool fadeToMiddle) {
    // With three units listed and one of them at 0 HP, two are live and a newcomer is let in, so
    // the list itself can grow longer than the limit.
    if (liveUnits(mine) >= duel_screen_rules::kMaxLiveUnits) {
        eng::log("DuelLayer::addUnit - 대상 진영에 마릿수가 이미 최대치라 무시하고 리턴");
        return;
    }
    UnitSprite* unit = UnitSprite::create(false, nullptr, level, getLanguageType(), BtType::Duel, this, 0, kind, 0, 0,
                                          mine, false, fadeToMiddle);
    if (!unit) {
        eng::log("DuelLayer::addUnit - 유닛 생성 실패 kind:%d", static_cast<int>(kind));
        return;
    }
    unit->fadeToFull();
    // Checked before the unit joins a list or the layer, so a failure here leaves nothing to undo.
    if (!unit->setStartPos()) {
        eng::log("DuelLayer::addUnit - 유닛의 자리잡기에 실패.. 무위로 돌아간다.");
        return;
    }
    // Only the first unit of the player's side is ever taken as the commanded one. The flag stays
    // set after its death, so later arrivals do not inherit the command.
    if (mine && !myControlUnit && !hasHadControlUnit_) {
        myControlUnit = unit;
        hasHadControlUnit_ = true;
        if (duelUnStUI) duelUnStUI->refreshData(unit);
    }
    (mine ? myUnitArray : enemyUnitArray).pushBack(unit);
    // The draw order comes from the height at which setStartPos put the unit, so this has to
    // follow it.
    addChild(unit, grid_rules::fieldBandZ(unit->getPositionY(), getScreenScale()));
    optLoad(unit);
}

// Plays the motions once on a second unit of the same kind and card. This double is a child of the
// layer but joins neither side's list, so it is not counted, targeted or stepped by frameDraw.
void DuelLayer::optLoad(UnitSprite* unit) {
    eng::log("DuelLayer::optLoad 호출");
    UnitSprite* shadow = UnitSprite::create(false, unit->curCdMEM.get(), 1, getLanguageType(), BtType::Duel, this, 0,
                                            toUnitKind(unit->unitKind), 0, 0, unit->isParty, false, false);
    if (!shadow) return;
    // Ten screens away on both axes, so the motions run out of view.
    shadow->setPosition(10 * winSize.width, 10 * winSize.height);
    addChild(shadow, kZPreload);
    auto step = [shadow](void (UnitSprite::*motion)()) {
        return eng::CallFunc::create([shadow, motion] { (shadow->*motion)(); });
    };
    // Six motions of 0.5 s each, so the double is handed to spr_CompleteHandler after 3 s. The
    // sequence runs on the double itself, which is why the steps can use its plain pointer.
    shadow->runAction(eng::Sequence::create(
        step(&UnitSprite::run_SpMo_wait), eng::DelayTime::create(kPreloadStep), step(&UnitSprite::run_SpMo_walk),
        eng::DelayTime::create(kPreloadStep), step(&UnitSprite::run_SpMo_attack_1), eng::DelayTime::create(kPreloadStep),
        step(&UnitSprite::run_SpMo_skill_1), eng::DelayTime::create(kPreloadStep), step(&UnitSprite::run_SpMo_damage),
        eng::DelayTime::create(kPreloadStep), step(&UnitSprite::run_SpMo_down), eng::DelayTime::create(kPreloadStep),
        eng::CallFunc::create([this, shadow] { spr_CompleteHandler(shadow); }), nullptr));
}

// Removes the first unit marked is_Died and stops there, so the shifted indices after the erase
// are never used. True tells frameDraw to check for the end and skip the rest of the frame.
bool DuelLayer::removeFallen(eng::RefVector<UnitSprite>& side) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        UnitSprite* unit = side.at(i);
        if (!unit->is_Died) continue;
        // The list and the layer both give up their references below, while the pointer is still
        // needed for forgetUnit and removeChild.
        const eng::RefPtr<UnitSprite> keep(unit);
        side.erase(i);
        forgetUnit(unit);
        removeChild(unit, true);
        return true;
    }
    return false;
}

// No link of the duel outlives the unit: a dead commanded unit leaves the player none, a dead
// unit in its AI turn ends the turn.
void DuelLayer::forgetUnit(const UnitSprite* unit) {
    if (myControlUnit == unit) myControlUnit = nullptr;
    if (aiControlUnit == unit) aiControlUnit = nullptr;
    leaveTurnQueue(unit);
}

// Only the unit that holds the AI turn can give it back; a call for another unit changes nothing.
void DuelLayer::releaseAIControlOf(const UnitSprite* unit) {
    if (aiControlUnit == unit) aiControlUnit = nullptr;
}

void DuelLayer::joinTurnQueue(UnitSprite* unit) {
    // A unit waits at most once, so repeated requests do not earn it extra turns.
    if (unit && !turnUnitArray.contains(unit)) turnUnitArray.pushBack(unit);
}

bool DuelLayer::isInTurnQueue(const UnitSprite* unit) const { return turnUnitArray.contains(unit); }

// The queue holds the units; the look-up only compares them.
void DuelLayer::leaveTurnQueue(const UnitSprite* unit) { turnUnitArray.eraseObject(const_cast<UnitSprite*>(unit)); }

void DuelLayer::readyAttackButton() {
    if (spnBtAttack) spnBtAttack->runTimer(0);
}

void DuelLayer::refreshUnitStatus() {
    // Without a commanded unit this passes null, which the widget ignores, so the last values stay
    // on show.
    if (duelUnStUI) duelUnStUI->refreshData(myControlUnit);
}
