// The duel's frame step, the AI turns handed out one at a time every second, and the end when
// the player has no unit left.
#include "battle/duel/DuelLayer.h"

#include "battle/duel/DuelRules.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"

// The base step answers false before the battle has started and on the frame it removes a spent
// projectile, so the duel stands still on those frames.
void DuelLayer::frameDraw(float dt) {
    if (!BattleBaseLayer::frameDraw(dt)) return;
    // Asked anew on every step. The call returns at once while the state is unchanged, so the
    // buttons switch only when the commanded unit enters or leaves Ready.
    changeToCommandBtns(readyControlUnit() != nullptr);
    // At most one fallen unit leaves per frame, and then nothing else moves in that frame.
    for (eng::RefVector<UnitSprite>* side : {&myUnitArray, &enemyUnitArray}) {
        if (removeFallen(*side)) {
            checkGameOver();
            return;
        }
        // The size is read again on each pass, so a unit added or removed by an action leaves no
        // stale iterator behind.
        for (std::size_t i = 0; i < side->size(); ++i) side->at(i)->doAction_Duel(dt);
    }
    for (std::size_t i = 0; i < bulletArray.size(); ++i) {
        BulletSprite* bullet = bulletArray.at(i);
        bullet->doAction(dt, bullet->pos_Dst);
    }
}

// Looks only at the head of the queue. The head is dropped when it is down, commanded by the
// player or without a target, and it stays for a later call when it is busy or its target cannot
// be damaged yet.
void DuelLayer::runTurnUnit(float) {
    // One AI turn at a time: the next waits until releaseAIControlOf or forgetUnit clears this
    // pointer.
    if (aiControlUnit) {
        eng::log("DuelLayer::runTurnUnit - aiControlUnit 유닛이 존재하여 그냥 리턴");
        return;
    }
    if (turnUnitArray.empty()) return;
    // Held here because erasing the entry gives up the queue's own reference.
    const eng::RefPtr<UnitSprite> unit(turnUnitArray.at(0));
    if (unit->curHP <= 0) {
        turnUnitArray.erase(0);
        return;
    }
    if (unit->curActState != UnitActState::Ready) return;
    // Letting one prisoner out uses up the whole turn; the unit must queue again to attack.
    if (!unit->prisonUnitArr.empty()) {
        eng::log("가두고 있던 유닛 방출");
        unit->runPrison(unit->prisonUnitArr.at(0), true);
        turnUnitArray.erase(0);
        return;
    }
    if (unit->isParty && unit.get() == myControlUnit) {
        turnUnitArray.erase(0);
        return;
    }
    if (!unit->isSuccess_SearchTargetEnemy() || !unit->targetEnemy) {
        turnUnitArray.erase(0);
        return;
    }
    eng::log("타겟 발견");
    const eng::RefPtr<UnitSprite> target(unit->targetEnemy);
    if (!target->isAbleDamage(false)) return;
    eng::log("타겟 발견 - 데미지 입힐 수 있음");

    aiControlUnit = unit.get();
    // Leaving Ready marks the unit as busy through the run-up; runTurnUnitCore sets Ready back
    // just before it acts.
    unit->curActState = UnitActState::DuelTurn;
    const bool useSkill = duel_screen_rules::usesSkill(unit->curCtSkl, unit->skType, unit->isAbleSkill(false));
    if (useSkill) eng::log("DuelLayer::runTurnUnitCore  - 스킬 실행 가능함");
    const float u = eng::Random::instance().random01();
    // For a player's unit using its skill, with u = 0.5 and scale 1: (12 + 0.5 x 4) x 2 = 28, so
    // the step is -28.
    const float step = duel_screen_rules::turnBackStep(unit->isParty, useSkill, u, getScreenScale());
    // The unit and its target are held through the back step, which the unit runs itself.
    unit->addPosDst(eng::Vec2(step, 0));
    unit->runAction(eng::Sequence::create(eng::DelayTime::create(duel_screen_rules::turnRunUpSeconds(useSkill)),
                                          eng::CallFunc::create([this, useSkill, unit, target] {
                                              runTurnUnitCore(useSkill, unit.get(), target.get());
                                          }),
                                          nullptr));
}

void DuelLayer::runTurnUnitCore(bool useSkill, UnitSprite* unit, UnitSprite* target) {
    eng::log("DuelLayer::runTurnUnitCore 실행");
    if (!unit || !target) return;
    // The unit leaves the queue only now, after the run-up. aiControlUnit stays set, so no other
    // turn starts during the attack.
    turnUnitArray.eraseObject(unit);
    unit->targetEnemy = target;
    unit->curActState = UnitActState::Ready;
    if (useSkill) {
        unit->runSkill(0, false);
    } else {
        eng::log("DuelLayer::runTurnUnitCore  - 일반 공격 실행");
        unit->attack_Duel(target);
    }
}

void DuelLayer::checkGameOver() {
    // Counts the player's list whatever the HP, then adds charmed enemies with HP left: no own
    // unit and one such enemy give n = 1, and the duel goes on.
    int32_t n = static_cast<int32_t>(myUnitArray.size());
    eng::log("현재 생존 아군 수 : %d", n);
    for (const UnitSprite* enemy : enemyUnitArray) {
        if (enemy->isCharmed && enemy->curHP > 0) ++n;
    }
    eng::log("유혹 포함 현재 생존 아군 수 : %d", n);
    if (n == 0) gameExit(true);
}
