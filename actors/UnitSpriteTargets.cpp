// How a unit finds its target, when it may hit it and be hit, the strike at the impact frame of
// its attack motion, and letting go of the links between units.
#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/BattleField.h"
#include "actors/UnitLaneRules.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldDuel.h"
#include "app/ElementChart.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// How far a jail reaches on its row, either way, at a 1920-wide screen.
constexpr float kJailReach = 400.0f;

}  // namespace

// Returns the battle's own list, not a copy, and reads battleBaseLayer unchecked, so callers must
// test that pointer first.
eng::RefVector<UnitSprite>& UnitSprite::opponentsList() const {
    return isParty ? battleBaseLayer->getEnemyUnitArray() : battleBaseLayer->getMyUnitArray();
}

// In a lane, a search that finds no one leaves targetEnemy as it was, so true can also mean that
// an earlier target is still held.
bool UnitSprite::isSuccess_SearchTargetEnemy() {
    if (!battleBaseLayer) return targetEnemy != nullptr;
    eng::RefVector<UnitSprite>& opponents = opponentsList();
    eng::Random& random = eng::Random::instance();
    if (btType == BtType::Lane) {
        // The first in the order they entered the field wins, not the nearest.
        const bool searches = !isSkillOnly || skType == UnitSkType::Jail;
        for (std::size_t i = 0; searches && i < opponents.size(); ++i) {
            UnitSprite* u = opponents.at(i);
            if (!u || !u->isAbleDamage(false) || u->lineY != lineY || !isAbleAttackTarget(this, u)) continue;
            targetEnemy = u;
            // A skill-only jail keeps its target without entering the Attack state.
            if (!isSkillOnly) curActState = UnitActState::Attack;
            return true;
        }
    } else if (!opponents.empty()) {
        // Outside the lanes any opponent may be drawn, with no test of reach or damageability; the
        // branch condition keeps the modulo from dividing by zero.
        targetEnemy = opponents.at(random.arc4random() % opponents.size());
        return true;
    } else if (btType == BtType::Duel) {
        eng::RefVector<UnitSprite>& own = isParty ? battleBaseLayer->getMyUnitArray() : battleBaseLayer->getEnemyUnitArray();
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (!own.at(i)->isCharmed) continue;
            targetEnemy = own.at(i);
            eng::log("타겟이 없어서, 같은 진영에서 유혹 상태인 놈을 타겟으로 설정");
            return true;
        }
    } else {
        // Here the result is false even if an older targetEnemy is still set.
        return false;
    }
    return targetEnemy != nullptr;
}

// The battle type comes from the unit this is called on, everything else from self and target.
bool UnitSprite::isAbleAttackTarget(UnitSprite* self, UnitSprite* target) {
    if (!self || !target) return false;
    if (btType != BtType::Lane) return true;
    const float a = self->getPosition().x;
    const float t = target->getPosition().x;
    // A jail reaches both ways and ignores body widths: at screenScale 0.5 the limit is 200
    // between the two positions.
    if (self->skType == UnitSkType::Jail) return std::fabs(t - a) <= kJailReach * screenScale;
    return lane_rules::isInReach(a, self->halfWidth, self->isParty, t, target->halfWidth, self->range_Att, screenScale);
}

// With runResult false this only asks; with true it also applies the reward or the penalty.
bool UnitSprite::dodgesHit(bool runResult) {
    const bool dodged = isSuccessAvoid_Distance(false, pos_Home);
    if (runResult) runAvoidResultLogic(dodged);
    return dodged;
}

bool UnitSprite::isSuccessAvoid_Distance(bool, eng::Vec2 point) {
    // Being in the Avoid state is not enough: with dis_MaxAvoid at 120 the unit must be at least
    // 60 away from the point.
    return curActState == UnitActState::Avoid && getPosition().distance(point) >= dis_MaxAvoid * 0.5f;
}

void UnitSprite::runAvoidResultLogic(bool success) {
    // A dodge raises the attack multiplier, a failed one puts it back to 1.
    adjCurMulAtt(!success);
    run_AvoidEffect(success);
    if (!success) return;
    curTurn = 0.0f;
    if (duelLayer && duelLayer->getMyControlUnit() == this) duelLayer->readyAttackButton();
}

void UnitSprite::adjCurMulAtt(bool reset) {
    // The growth stops where the next strike's attack would no longer fit in 32 bits.
    const double grown = static_cast<double>(curMulAtt) * mul_AttGrowth;
    // Growth compounds until a reset: with mul_AttGrowth at 1.5, two dodges give 1.5 and then
    // 2.25.
    if (reset) {
        curMulAtt = 1.0f;
    } else if (grown * std::max(att, 1) <= std::numeric_limits<int32_t>::max()) {
        curMulAtt = static_cast<float>(grown);
    }
    if (duelLayer && duelLayer->getMyControlUnit() == this) duelLayer->refreshUnitStatus();
}

// Clears what others hold on this unit: the opponents' target and last attacker, and the bullets'
// hit lists. leaveAfterBlast calls it before the unit goes, so that they stop pointing at it.
void UnitSprite::releaseTargetingToMe() {
    eng::log("releaseTargetingToMe 호출");
    if (!battleBaseLayer) {
        eng::log("releaseTargetingToMe 호출 - battleBaseLayer 가 없어서 그냥 리턴!");
        return;
    }
    eng::RefVector<UnitSprite>& opponents = opponentsList();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        UnitSprite* other = opponents.at(i);
        if (other->targetEnemy == this) other->targetEnemy = nullptr;
        if (other->lastAttacker == this) other->lastAttacker = nullptr;
    }
    const eng::RefVector<BulletSprite>& bullets = battleBaseLayer->getBulletArray();
    for (std::size_t i = 0; i < bullets.size(); ++i) bullets.at(i)->removeFromHitList(this);
}

// The opposite direction: drops only this unit's own links and leaves other units untouched.
void UnitSprite::releaseTargetingOfMine() {
    targetEnemy = nullptr;
    lastAttacker = nullptr;
}

// While this flag is set, isFreeForSkill refuses a new skill use.
void UnitSprite::attackStart_Animating_On() { isAttackAnimating = true; }

void UnitSprite::attackStart_Animating_Off() { isAttackAnimating = false; }

void UnitSprite::attackTarget() {
    if (!targetEnemy) {
        eng::log("UnitSprite::attackTarget 에서 targetEnemy 이 없어서 리턴");
        return;
    }
    // The multiplier is read before the reset on the next line; swapped, the bonus from dodging
    // would be lost. It is spent even if the strike then does no damage.
    const float mul = ElementChart::calc_DamageMul_Att_Def(eleType, targetEnemy->eleType) * curMulAtt;
    adjCurMulAtt(true);
    // Skill-only units in a lane stop here and deal no damage with the motion itself.
    if (btType == BtType::Lane && isSkillOnly) return;
    if (btType == BtType::Duel) cnt_DuelAtt += 0.5f;
    // The target was chosen earlier, so whether it can be damaged is asked again at the moment of
    // impact.
    if (targetEnemy && targetEnemy->isAbleDamage(true)) {
        targetEnemy->damageJudge(targetEnemy->getPosition(), att, mul, this, unitTier, StainNormal, false, DamMotion::Normal);
    }
}
