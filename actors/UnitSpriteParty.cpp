// A unit in the party mini-game: an enemy's wandering, standing and runs to points the screen
// names, and the receiving unit's delivery flash.
#include "actors/BattleField.h"
#include "actors/UnitLaneRules.h"
#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// Share of the remaining distance a run covers per second (at most half of it per frame).
constexpr float kRunPull = 15.8f;
// A run ends nearer than this to its point, or lands on it within kRunLand (x screen scale).
constexpr float kRunEnd = 10.0f;
constexpr float kRunLand = 1.0f;
// A decision wanders with this chance (in percent), else the unit stands.
constexpr float kWanderPercent = 70.0f;

}  // namespace

// The party states reuse the lane names: Ready stands, Walk wanders, Attack runs to a named point.
void UnitSprite::doAction_Dog(float dt) {
    if (!doAction_Common()) return;
    refreshDirection(getPosition(), pos_Walk);

    if (battleBaseLayer) {
        if (battleBaseLayer->hasBattleEnded()) {
            if (curActState != UnitActState::Attack) curActState = UnitActState::Ready;
        } else if (curActState == UnitActState::Ready || curActState == UnitActState::Walk) {
            if (curTurn >= 0) {
                curTurn -= dt / (btSpdMulti > 0 ? btSpdMulti : 1.0f);
            } else {
                decideWander_Dog();
            }
        }
    }

    switch (curActState) {
        case UnitActState::Ready:
            if (curMotion != UnitMotion::Wait) {
                actionNode->stopAllActions();
                run_SpMo_wait();
            }
            break;
        case UnitActState::Walk:
            if (curMotion != UnitMotion::Walk) {
                actionNode->stopAllActions();
                run_SpMo_walk();
            }
            if (getPosition() == pos_Walk) {
                run_SpMo_wait();
                curActState = UnitActState::Ready;
            } else {
                walkToward_Dog(dt);
            }
            break;
        case UnitActState::Attack: {
            if (getPosition().distance(pos_Walk) > kRunLand * screenScale) {
                const eng::Vec2 next = AppUtils::Lerp(getPosition(), pos_Walk, dt * kRunPull);
                setPosition(next);
                if (next.distance(pos_Walk) < kRunEnd * screenScale) takeCurItem_Dog_End();
            } else {
                setPosition(pos_Walk);
                takeCurItem_Dog_End();
            }
            break;
        }
        default: break;
    }
}

// 70 %: a new point between 20 % and 80 % of the width and 30 % and 70 % of the height; else
// stand. Either way a new decision time.
void UnitSprite::decideWander_Dog() {
    eng::Random& random = eng::Random::instance();
    if (random.random01() * 100.0f < kWanderPercent) {
        curActState = UnitActState::Walk;
        const float u1 = random.random01();
        const float u2 = random.random01();
        pos_Walk = eng::Vec2(winSize.width * (0.6f * u1 + 0.2f), winSize.height * (0.4f * u2 + 0.3f));
    } else {
        curActState = UnitActState::Ready;
    }
    randMaxCts();
    curTurn = turnDelayTime;
}

// The lane walk's step at the unit's pace, not slowed by the battle speed: 45 degrees until an
// axis is reached.
void UnitSprite::walkToward_Dog(float dt) {
    setPosition(lane_rules::walkStep(getPosition(), pos_Walk, spd_Walk, walkFactor * 0.4f, screenScale, dt, 1.0f));
}

void UnitSprite::takeCurItem_Dog(eng::Vec2 p, float timeScale) {
    run_SpMo_walk();
    pos_Walk = p;
    setSpnTimeScale(timeScale);
    curActState = UnitActState::Attack;
}

void UnitSprite::takeCurItem_Dog_End() {
    setSpnTimeScale(1.0f);
    curActState = UnitActState::Ready;
}

void UnitSprite::deliveryEff() {
    if (skell_Node) {
        skell_Node->runAction(eng::Sequence::create(eng::TintTo::create(0.15f, 100, 100, 255),
                                                    eng::TintTo::create(0.1f, 255, 255, 255), nullptr));
    }
    actionNode->stopAllActions();
    stopAllActions();
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.08f, 1.1f), eng::ScaleTo::create(0.12f, 0.85f),
                                    eng::ScaleTo::create(0.1f, 1.0f), nullptr));
    blink_On_Spine();
}
