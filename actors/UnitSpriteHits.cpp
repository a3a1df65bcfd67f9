// One hit on a unit, whatever its source: the damage rules in their order, the versus score of
// a fallen player's unit, the choice of the reaction, and self-destruction.
#include "actors/BattleField.h"
#include "actors/UnitDamageRules.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "app/AppUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// How far from home a duel unit must be for an avoiding unit to dodge a skill strike.
constexpr float kSkillDodgeShare = 0.85f;
// A duel unit hit farther than this from home (at a 1920-wide screen) takes a critical.
constexpr float kDuelCriticalDistance = 20.0f;

}  // namespace

void UnitSprite::damageJudge(eng::Vec2 position, int32_t damage, float mul, UnitSprite* attacker,
                             UnitTier attackerTier, StainStatus status, bool isInstantKill, DamMotion motion) {
    if (!is_Created || is_Died || curActState == UnitActState::Leaving || curHP < 1) {
        eng::log("damageJudge 에서 데미지를 받을 상황이 1차 아니므로 리턴한다!!!!!!");
        return;
    }
    if (attacker != this && curActState == UnitActState::Skill && isGuardOnSkill) {
        eng::log("damageJudge 에서 스킬 발동중 데미지 보호법에 의해 리턴한다!!!!!!");
        return;
    }
    // The unit stays alive through its hit even when it changes lists or leaves.
    const eng::RefPtr<UnitSprite> self(this);
    releaseFromAIControl();
    float m = mul;
    if (btType == BtType::Duel && !takeDuelHit(m, attacker)) return;
    lastAttacker = attacker;
    lastDamMul = m;

    eng::Random& random = eng::Random::instance();
    int32_t d = damagedWithAttPow(damage, m);
    if (attacker && !attacker->isFixed && isFixed) d = damage_rules::fixedTargetDamage(d, random.arc4random() % 15);
    if (btType == BtType::Duel && isInstantKill) {
        d = damage_rules::duelInstantKillDamage(curHP, random.random01());
        isInstantKill = false;
    }
    const int32_t t = damage_rules::tierStep(attackerTier, unitTier);
    int32_t dealt = damage_rules::tierDamage(d, t);
    if (!damage_rules::keepsStatus(random.arc4random() % 100, t)) {
        status = StainNormal;
        motion = DamMotion::Normal;
    }
    const bool isStatusKept = status != StainNormal;
    if (isStatusKept) stain_byStatus(status);
    if (isInstantKill) dealt = curHP;

    if (battleBaseLayer) {
        battleBaseLayer->viewNormalDamEff(getPosition(), lastDamMul);
        battleBaseLayer->createDamageWithNum(dealt, getPosition(), static_cast<float>(halfHeight()), isParty);
    }
    curHP -= std::min(dealt, curHP);

    if (curHP == 0) {
        sendFallenScore();
        fall(position, isInstantKill, motion);
    } else {
        surviveHit(position, isInstantKill, motion, isStatusKept);
    }
}

bool UnitSprite::takeDuelHit(float& mul, UnitSprite* attacker) {
    if (attacker && attacker->curActState == UnitActState::Skill) {
        mul *= attacker->curMulAtt;
        adjCurMulAtt(true);
        if (curActState == UnitActState::Avoid) {
            const bool dodged = getPosition().distance(pos_Home) >= dis_MaxAvoid * kSkillDodgeShare;
            adjCurMulAtt(!dodged);
            run_AvoidEffect(dodged);
            if (dodged) return false;
        }
    }
    eng::log("공격 도중에 맞을 수 있으니, 걸려 있던 액션은 전부 취소");
    stopAllActions();
    pos_Dst = getPosition();
    curActState = UnitActState::Hit;
    setSpnTimeScale(1.0f);
    return true;
}

int32_t UnitSprite::damagedWithAttPow(int32_t att, float mul) {
    int32_t d = AppUtils::getAtt(damage_rules::scaledAttack(att, mul), def);
    if (unitKind == static_cast<int32_t>(UnitKind::Galactaus) && battleBaseLayer) {
        eng::RefVector<UnitSprite>& opponents = opponentsList();
        int32_t n = 0;
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            const UnitSprite* u = opponents.at(i);
            if (u && !u->is_Died && u->lineY == lineY && u->curHP > 0) ++n;
        }
        d = damage_rules::galactausDamage(d, n);
    }
    bool isCritical = false;
    if (btType == BtType::Lane) {
        isCritical = damage_rules::isLaneCritical(eng::Random::instance().arc4random() % 100);
    } else if (btType == BtType::Duel) {
        const float away = getPosition().distance(pos_Home);
        isCritical = away > kDuelCriticalDistance * screenScale;
        if (isCritical) {
            eng::log("듀얼 모드 - 제 위치를 벗어나 있는 상태 - 회피나 공격중 데미지라 크리티컬로. 현재 거리 : %f",
                     static_cast<double>(away));
        }
    }
    if (isCritical) {
        d = damage_rules::criticalDamage(d);
        if (battleBaseLayer) battleBaseLayer->viewCritical(getPosition(), lastDamMul);
    }
    return d < 0 ? 0 : d;
}

void UnitSprite::sendFallenScore() {
    if (!battleBaseLayer || !battleBaseLayer->isVersusBattle() || !isParty || !lastAttacker) return;
    const int32_t amt = damage_rules::fallenScore(unitTier);
    eng::log("상대방의 플러스 스코어 호출.. amt:%d", amt);
    if (!battleBaseLayer->sendFallenScoreToVS(getPosition(), amt, lastAttacker)) eng::log("심각! batRedLayer 가 없대!");
}

void UnitSprite::fall(eng::Vec2 position, bool isInstantKill, DamMotion motion) {
    releaseTargetingToMe();
    releaseTargetingOfMine();
    const bool isReborn = skType == UnitSkType::Rebirth && cnt_SkillLeft > 0 && !isInstantKill;
    if (!isReborn) dropCurTile();
    switch (motion) {
        case DamMotion::Eaten: eatedFunc(position); break;
        case DamMotion::KickedDown: kickdownFunc(position); break;
        case DamMotion::FootPressed: footPressFunc(position); break;
        default: downFunc(position, isInstantKill); break;
    }
}

void UnitSprite::surviveHit(eng::Vec2 position, bool isInstantKill, DamMotion motion, bool isStatusKept) {
    // A unit on its way off the field takes the hit without stopping: nothing turns it back.
    if (isExitingField) {
        damageWithNoPenaltyFunc(position, isInstantKill);
        return;
    }
    // A kick throws the unit anyway; being eaten or pressed takes a fall, so those hits count as plain.
    if (motion == DamMotion::KickedDown) {
        kickdownFunc(position);
        return;
    }
    const bool isDuelNotReady = btType == BtType::Duel && curActState != UnitActState::Ready;
    const int32_t chance = damage_rules::noFlinchChance(per_Poise, isParty, isStatusKept, isDuelNotReady);
    if (damage_rules::flinches(eng::Random::instance().arc4random() % 100, chance)) {
        damageFunc(position, isInstantKill);
    } else {
        damageWithNoPenaltyFunc(position, isInstantKill);
    }
}

void UnitSprite::releaseFromAIControl() {
    if (duelLayer) duelLayer->releaseAIControlOf(this);
}

void UnitSprite::suicideSelf() {
    const eng::RefPtr<UnitSprite> self(this);
    if (skType == UnitSkType::Jail && battleBaseLayer) {
        // Each prisoner comes back on its side's list beside the jail, shrunk, and is destroyed
        // with it, so its fall takes it off the field as any other.
        const eng::RefVector<UnitSprite> prisoners = prisonUnitArr;
        freePrisoners();
        for (std::size_t i = 0; i < prisoners.size(); ++i) {
            UnitSprite* p = prisoners.at(i);
            p->setPosition(eng::Vec2(getPositionX(), p->getPositionY()));
            p->setScale(p->getScale() * 0.25f);
            p->damageJudge(p->getPosition(), 1, 1.0f, nullptr, unitTier, StainBlack, true, DamMotion::Normal);
        }
    }
    damageJudge(getPosition(), 1, 1.0f, nullptr, unitTier, StainBlack, true, DamMotion::Normal);
}
