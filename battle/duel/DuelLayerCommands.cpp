// The duel's three command buttons: their active state follows the commanded unit, and a touch
// on one commands the unit to attack a random enemy, to avoid, or to use its skill.
#include "battle/duel/DuelLayer.h"

#include "app/SpineButton.h"
#include "engine/Log.h"
#include "engine/Random.h"

void DuelLayer::changeToCommandBtns(bool active) {
    if (isCommandBtnActive == active) return;
    for (SpineButton* button : {spnBtAttack, spnBtAvoid, spnBtSkill}) {
        if (button) button->changToActive(active);
    }
    isCommandBtnActive = active;
}

UnitSprite* DuelLayer::readyControlUnit() const {
    return myControlUnit && myControlUnit->curActState == UnitActState::Ready ? myControlUnit : nullptr;
}

UnitSprite* DuelLayer::pickEnemy() const {
    if (enemyUnitArray.empty()) return nullptr;
    return enemyUnitArray.at(eng::Random::instance().arc4random() % enemyUnitArray.size());
}

// The three checks run one after the other on the same touch.
bool DuelLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!BattleBaseLayer::onTouchBegan(touch, event)) return false;
    tapAttack(touch);
    tapAvoid(touch);
    tapSkill(touch);
    return true;
}

void DuelLayer::tapAttack(eng::Touch* touch) {
    if (liveUnits(false) == 0 || !spnBtAttack || !spnBtAttack->isTouchInsideWithTouch(touch)) return;
    UnitSprite* picked = pickEnemy();
    UnitSprite* unit = readyControlUnit();
    if (!unit || !picked || picked->curHP <= 0 || !picked->is_Created) return;
    unit->attack_Duel(picked);
    spnBtAttack->runTimer(unit->turnDelayTime + unit->cnt_DuelAtt);
}

void DuelLayer::tapAvoid(eng::Touch* touch) {
    if (!spnBtAvoid || !spnBtAvoid->isTouchInsideWithTouch(touch)) return;
    UnitSprite* unit = readyControlUnit();
    if (!unit) return;
    unit->avoid_Duel(0);
    spnBtAvoid->runTimer(unit->avoidDelayTime);
}

void DuelLayer::tapSkill(eng::Touch* touch) {
    if (!spnBtSkill || !spnBtSkill->isTouchInsideWithTouch(touch)) return;
    UnitSprite* picked = pickEnemy();
    UnitSprite* unit = readyControlUnit();
    if (!unit) return;
    if (picked) {
        unit->targetEnemy = picked;
        eng::log("DuelLayer - 스킬 대상 x:%f", static_cast<double>(picked->getPositionX()));
    }
    unit->runSkill(0, true);
    spnBtSkill->runTimer(unit->skillDelayTime);
}
