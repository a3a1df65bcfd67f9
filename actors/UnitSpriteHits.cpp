// Whether a unit can be hit, the hit itself, and letting go of a unit that falls.
#include <algorithm>

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "app/AppUtils.h"
#include "engine/Log.h"

bool UnitSprite::isAbleDamage(bool runResult) {
    if (curActState == UnitActState::Leaving) return false;
    return isAbleDamage_Include_Down(runResult);
}

bool UnitSprite::isAbleDamage_Include_Down(bool runResult) {
    if (!is_Created || is_Died || curActState == UnitActState::Stone || curHP <= 0) return false;
    if (curActState == UnitActState::Avoid) return !isSuccessAvoid_Distance(runResult, pos_Home);
    if (curActState == UnitActState::Skill && isGuardOnSkill) return false;
    return true;
}

bool UnitSprite::isSuccessAvoid_Distance(bool runResult, eng::Vec2 point) {
    if (curActState != UnitActState::Avoid) return false;
    const bool dodged = getPosition().distance(point) >= dis_MaxAvoid / 2;
    if (dodged && runResult) runAvoidResultLogic(true);
    return dodged;
}

void UnitSprite::runAvoidResultLogic(bool success) { curMulAtt = success ? curMulAtt * mul_AttGrowth : 1.0f; }

void UnitSprite::damageJudge(eng::Vec2, int32_t damage, float mul, UnitSprite* attacker, UnitTier attackerTier,
                             StainStatus, bool isInstantKill, DamMotion) {
    if (!is_Created || is_Died || curActState == UnitActState::Leaving || curHP < 1) {
        eng::log("damageJudge 에서 데미지를 받을 상황이 1차 아니므로 리턴한다!!!!!!");
        return;
    }
    if (attacker != this && curActState == UnitActState::Skill && isGuardOnSkill) {
        eng::log("damageJudge 에서 스킬 발동중 데미지 보호법에 의해 리턴한다!!!!!!");
        return;
    }
    lastAttacker = attacker;
    lastDamMul = mul;
    const int32_t afterDefence = AppUtils::getAtt(static_cast<int>(static_cast<float>(damage) * mul), def);
    const int32_t tierStep = 8 * (static_cast<int32_t>(attackerTier) - static_cast<int32_t>(unitTier));
    int64_t dealt = static_cast<int64_t>(static_cast<double>(afterDefence) * (1.0 + tierStep / 100.0));
    if (isInstantKill) dealt = curHP;
    curHP -= static_cast<int32_t>(std::clamp<int64_t>(dealt, 0, curHP));
    if (curHP == 0) releaseTargetingToMe();
}

void UnitSprite::releaseTargetingToMe() {
    if (!battleBaseLayer) return;
    eng::RefVector<UnitSprite>& opponents =
        isParty ? battleBaseLayer->getEnemyUnitArray() : battleBaseLayer->getMyUnitArray();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        UnitSprite* other = opponents.at(i);
        if (other->targetEnemy == this) other->targetEnemy = nullptr;
    }
    const eng::RefVector<BulletSprite>& bullets = battleBaseLayer->getBulletArray();
    for (std::size_t i = 0; i < bullets.size(); ++i) bullets.at(i)->removeFromHitList(this);
}
