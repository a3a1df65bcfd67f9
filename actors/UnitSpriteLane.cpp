// A unit's own lane step: its action states, walking its row, the end of the row, the start of
// an attack, the random buffs of infinite-run enemies and leaving the field.
#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/BattleField.h"
#include "actors/UnitDuelRules.h"
#include "actors/UnitLaneRules.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/field/FieldTile.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// The item kind whose pick-up effect marks the BP refund.
constexpr int32_t kBPPickUp = 2;
// Divides the unit's frame counts into seconds, so 15 frames last 0.5 s.
constexpr float kFramesPerSecond = 30.0f;

// A stat grown by a buff, held within int32 however often an endless run buffs it.
int32_t buffed(int32_t value, double factor) {
    // The product is capped while still a double, because converting a double beyond int32 is
    // undefined. The conversion drops the fraction, so a value of 4 buffed by 1.2 gives 4.8 and
    // stays 4.
    const double grown = static_cast<double>(value) * factor;
    return static_cast<int32_t>(std::min(grown, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

// The bars are refreshed before the check, so a fallen or petrified unit's bars still follow its
// HP. The result tells the lane or duel step whether the unit may act in this frame.
bool UnitSprite::doAction_Common() {
    refresh_HpBar();
    refresh_HpDesBar();
    return is_Created && !is_Died && curActState != UnitActState::Stone;
}

// One frame of a lane unit: the skill countdown, then the choice of state, the facing, and last
// the act of that state. While isAttackAnimating is set, only the bars are refreshed and even the
// skill countdown stands still.
void UnitSprite::doAction(float dt, eng::Vec2 dst) {
    if (!doAction_Common() || isAttackAnimating) return;

    if (curCtSkl > 0) {
        // A multiplier of 2 halves the countdown's pace; zero or less counts as 1, which avoids
        // dividing by zero. The skill is first tried in the frame after the countdown runs out.
        curCtSkl -= dt / (btSpdMulti > 0 ? btSpdMulti : 1.0f);
    } else {
        trySkillByTiming();
    }

    if (curActState == UnitActState::Ready && !isSuccess_SearchTargetEnemy() && !isFixed) {
        curActState = UnitActState::Walk;
    }
    // The search is called again for a unit that has just turned to walking, and its result here
    // only decides the log line.
    if (curActState == UnitActState::Walk && isSuccess_SearchTargetEnemy()) eng::log("걷기 모드 중 타겟 설정 성공");
    // This check must come before the facing below, which reads targetEnemy without a null test in
    // the attack state.
    if (curActState == UnitActState::Attack &&
        (!targetEnemy || !targetEnemy->isAbleDamage(false) || !isAbleAttackTarget(this, targetEnemy))) {
        targetEnemy = nullptr;
        curActState = UnitActState::Ready;
    }

    const bool isPosed =
        curMotion == UnitMotion::Damage || curMotion == UnitMotion::Down || curMotion == UnitMotion::Skill;
    if (!isPosed && curActState != UnitActState::Stone) {
        refreshDirection(getPosition(), curActState == UnitActState::Attack ? targetEnemy->getPosition() : pos_Walk);
    }

    switch (curActState) {
        case UnitActState::Ready:
            if (curMotion != UnitMotion::Wait) {
                actionNode->stopAllActions();
                run_SpMo_wait();
            }
            // A walker stands for one frame and walks from the next.
            if (!isFixed) curActState = UnitActState::Walk;
            break;
        case UnitActState::Walk:
            if (curMotion != UnitMotion::Walk) {
                actionNode->stopAllActions();
                run_SpMo_walk();
            }
            // Only exact equality ends the row, so the last step has to land on dst itself and not
            // merely near it.
            if (getPosition() == dst) {
                reachRowEnd();
            } else {
                walkToward(dt, dst);
            }
            break;
        case UnitActState::Attack: startAttack(); break;
        default: break;
    }
}

void UnitSprite::walkToward(float dt, eng::Vec2 dst) {
    const float h = lane_rules::walkPace(walkFactor, battleBaseLayer && battleBaseLayer->isVersusBattle(), unitTier);
    const float battleSpeed = battleBaseLayer ? battleBaseLayer->getCurBatSpdMulti() : 1.0f;
    setPosition(lane_rules::walkStep(getPosition(), dst, spd_Walk, h, screenScale, dt, battleSpeed));
    followTile();
}

// Moves curTile by at most one column per call, once the unit is over 80 scaled units past the
// tile's centre. At scale 1 with the tile at x 400, a unit walking right changes tile beyond 480.
// If there is no next tile, the current one is kept.
void UnitSprite::followTile() {
    if (!curTile || !battleBaseLayer) return;
    const float x = getPosition().x;
    const float tileX = curTile->getPosition().x;
    const float half = 80.0f * screenScale;
    int32_t column = 0;
    if (pos_Walk.x > x) {
        if (!(x > tileX + half)) return;
        column = curTile->pX + 1;
    } else {
        if (!(x < tileX - half)) return;
        column = curTile->pX - 1;
    }
    FieldTile* next = battleBaseLayer->returnTileWith_pXpY(column, curTile->pY);
    if (!next) return;
    curTile = next;
    if (isParty || !battleLayer) return;
    const int32_t line = battleLayer->getHeldLine_pX();
    if (line >= 0 && next->pX <= line) battleLayer->failToMissionHoldLine();
}

void UnitSprite::reachRowEnd() {
    isAttackAnimating = true;  // for good: the unit only leaves from here
    isExitingField = true;
    run_SpMo_wait();
    curActState = UnitActState::Leaving;
    releaseTargetingToMe();
    releaseTargetingOfMine();
    // The port's kill may take the unit off its list while it fires.
    const eng::RefPtr<UnitSprite> self(this);
    if (battleLayer) spendRowEnd();
    // A unit the port has killed leaves through its fall, which counts it as brought down.
    if (curHP > 0) fadeOutAndExit(false);
}

void UnitSprite::spendRowEnd() {
    const eng::Vec2 at = getPosition();
    if (!isParty) {
        // The unit stands on the port's edge tile and can be hit while the port fires, so the
        // port's own kill lands on it.
        curActState = UnitActState::Ready;
        // The Ready state set above matters because damageJudge turns away a unit that is Leaving.
        // If the port does not fire, the wall takes the hit and the unit is Leaving again.
        if (!battleLayer->isTry_DestroyMagicPort(true, lineY)) {
            eng::log("벽 대미지");
            battleLayer->hitWall();
            curActState = UnitActState::Leaving;
        }
        battleLayer->viewDamEff_WallPos(at);
        return;
    }
    // Outside a versus battle the refund is always given; in one it depends on the port call
    // succeeding.
    bool isRefund = true;
    if (battleLayer->isVersusBattle()) {
        isRefund = battleLayer->isTry_DestroyMagicPort(false, lineY);
        if (!isRefund && battleLayer->isRivalDummyAI()) battleLayer->winVersusAtRowEnd();
        battleLayer->viewDamEff_WallPos(eng::Vec2(winSize.width, at.y));
    }
    if (!isRefund) return;
    battleLayer->viewItemGetEff_Pos(kBPPickUp, at);
    // Doubling in 64 bits keeps a large cost from overflowing before the cap; a cost of 30 refunds
    // 60.
    battleLayer->runBPItem(true, static_cast<int32_t>(std::min<int64_t>(2 * int64_t{cost_BP}, std::numeric_limits<int32_t>::max())));
    battleLayer->viewMsgEff("Double!", at, eng::Vec2(1.0f, 0.5f), eng::Color3B::WHITE);
}

void UnitSprite::fadeOutAndExit(bool isDead) {
    showBars(false);
    if (skell_Node) skell_Node->runAction(eng::FadeOut::create(1.0f));
    if (shadowSpr) shadowSpr->runAction(eng::FadeOut::create(1.0f));
    // Both stops must precede the new sequence, or they would cancel the exit itself. The fades
    // run on their own nodes and continue.
    actionNode->stopAllActions();
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                    eng::CallFunc::create([this, isDead] { exitFromField(isDead); }), nullptr));
}

// With fr_AttImp 12 and fr_AttTot 30, the strike lands after 0.4 s and the attack ends after 1 s.
// The whole sequence runs on actionNode, so stopping that node's actions also cancels a strike
// still to come.
void UnitSprite::startAttack() {
    actionNode->stopAllActions();
    const float hit = static_cast<float>(fr_AttImp) / kFramesPerSecond;
    const float rest = static_cast<float>(fr_AttTot - fr_AttImp) / kFramesPerSecond;
    actionNode->runAction(eng::Spawn::create(
        eng::CallFunc::create([this] { run_SpMo_attack_1(); }),
        eng::Sequence::create(eng::CallFunc::create([this] { tryPhySkill_inAttacking(); }),
                              eng::CallFunc::create([this] { attackStart_Animating_On(); }), eng::DelayTime::create(hit),
                              eng::CallFunc::create([this] { attackTarget(); }), eng::DelayTime::create(rest),
                              eng::CallFunc::create([this] { attackStart_Animating_Off(); }), nullptr),
        nullptr));
    curMotion = UnitMotion::Attack;
}

void UnitSprite::adjRandomBuff(int32_t n) {
    eng::Random& random = eng::Random::instance();
    for (int32_t i = 0; i < n; ++i) {
        // Each draw keeps three bits, giving 0 to 7; 0 grants nothing. Draws are independent, so
        // the same buff can stack.
        switch (random.arc4random() & 7) {
            case 1: att = buffed(att, 1.2); break;
            case 2: spd_Walk *= 1.2f; break;
            // Raising the maximum also heals the unit fully.
            case 3: curHP = maxHP = buffed(maxHP, 1.2); break;
            case 4: curMP = maxMP = buffed(maxMP, 1.2); break;
            case 5: per_Poise = std::min(buffed(per_Poise, 1.2), 95); break;
            case 6: per_Skill = std::min(buffed(per_Skill, 1.2), 95); break;
            // A delay of 10 s drops to 8 s, and repeated buffs stop at 2 s.
            case 7: skillDelayTime = std::max(skillDelayTime * 0.8f, 2.0f); break;
            default: break;
        }
    }
}

void UnitSprite::exitFromField(bool isDead) {
    eng::log("UnitSprite::exitFromField 호출");
    if (!battleBaseLayer) return;
    // The unit stays alive through its own removal.
    const eng::RefPtr<UnitSprite> self(this);
    if (duelLayer) duelLayer->leaveTurnQueue(this);
    battleBaseLayer->exitFromMap(isDead, this);
    // Only an uncharmed opponent that was not summoned is replaced. A charm flips isParty, so
    // isCharmed is what keeps a player's unit that fell on the other side from bringing in a new
    // opponent.
    if (duelLayer && !isParty && !isCharmed && !isHalfAppear) {
        duelLayer->addUnit(false, duel_rules::replacementKind(eng::Random::instance().random01()), 1, false);
    }
}
