// The reactions of a hit unit (flinch, no flinch, down, eaten, kicked down, foot-pressed) and the
// end of every reaction: rebirth, the charm's wear-off, the survivor's next state or the fall.
#include "actors/BattleField.h"
#include "actors/HitFlash.h"
#include "actors/UnitSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kFramesPerSecond = 30.0f;
constexpr eng::Color3B kHitTint{255, 150, 150};
// A charm wears off at this percent per completed reaction once its sure hits are spent.
constexpr float kCharmWearOff = 40.0f;

// The body's squash and stretch of a fall, with a hit reaction's steps.
eng::FiniteTimeAction* squash(float peak, float low) {
    const auto& steps = HitReaction::kStepTimes;
    return eng::Sequence::create(eng::ScaleTo::create(steps[0], peak), eng::ScaleTo::create(steps[1], low),
                                 eng::ScaleTo::create(steps[2], 1.0f), nullptr);
}

}  // namespace

void UnitSprite::flashHitTint() {
    if (!skell_Node) return;
    // Runs on the skeleton and not on the unit, so the unit's own stopAllActions does not end it.
    skell_Node->runAction(HitFlash::create(kHitTint));
}


// The shared start of the down, eaten, kicked and pressed reactions. For a survivor that is not
// leaving the field, damageCompleteHandler clears the flag and shows the bars again.
void UnitSprite::lockDown() {
    isAttackAnimating = true;
    curActState = UnitActState::Leaving;
    curMotion = UnitMotion::Down;
    showBars(false);
}

void UnitSprite::damageFunc(eng::Vec2, bool isInstantKill) {
    curActState = UnitActState::Hit;
    // The old actions must be stopped before runReaction: stopping them afterwards would also drop
    // the new reaction, and with it the call to damageCompleteHandler.
    actionNode->stopAllActions();
    stopAllActions();
    flashHitTint();
    if (btType == BtType::Duel) {
        run_SpMo_wait();
    } else {
        run_SpMo_damage();
    }
    // Follows the motion call because in a duel run_SpMo_wait has just set Wait.
    curMotion = UnitMotion::Damage;
    runReaction({1.1f, 0.85f}, isInstantKill);
}

// Leaves the state, the motion and the running actions as they are, so the unit carries on with
// what it was doing. The squash is milder than in damageFunc, 1.05 and 0.95 against 1.1 and 0.85.
void UnitSprite::damageWithNoPenaltyFunc(eng::Vec2, bool isInstantKill) {
    flashHitTint();
    runReaction({1.05f, 0.95f}, isInstantKill);
}

void UnitSprite::runReaction(HitReaction::Squash bodySquash, bool isInstantKill) {
    // A rigid body only holds; the squash has the steps of downFunc's squash().
    runAction(HitReaction::create(static_cast<float>(fr_DamTot) / kFramesPerSecond,
                                  isRigid ? std::nullopt : std::optional(bodySquash),
                                  [this, isInstantKill] { damageCompleteHandler(isInstantKill); }));
}

void UnitSprite::downFunc(eng::Vec2 position, bool isInstantKill) {
    lockDown();
    const float g = static_cast<float>(fr_DownTot) / kFramesPerSecond;
    // With an fr_DownTot of 30, g is 1 s and the fade reaches 125 after 0.7 s.
    if (skell_Node) skell_Node->runAction(eng::FadeTo::create(g * 0.7f, 125));
    actionNode->stopAllActions();
    stopAllActions();
    // Started after the stops, as is the sequence below, whose last step must survive to end the
    // reaction. The spawn lasts as long as its longest part, so a g of 0.3 s still waits for the
    // 0.5 s move.
    run_SpMo_down();
    // The body ends where the hit came from: its own place for a strike.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::DelayTime::create(g), squash(1.1f, 0.85f), eng::TintBy::create(0.1f, 230, -150, -150),
                           eng::EaseExponentialOut::create(eng::MoveTo::create(0.5f, position)), nullptr),
        eng::CallFunc::create([this, isInstantKill] { damageCompleteHandler(isInstantKill); }), nullptr));
}

void UnitSprite::eatedFunc(eng::Vec2 position) {
    eng::log("eatedFunc 호출");
    lockDown();
    if (shadowSpr) shadowSpr->setVisible(false);
    const float f = static_cast<float>(fr_DamTot) / kFramesPerSecond;
    if (skell_Node) skell_Node->runAction(eng::FadeTo::create(f * 0.85f, 0));
    actionNode->stopAllActions();
    stopAllActions();
    run_SpMo_damage();
    // The leap is a little shorter than the skeleton's fade: with f = 1 s it ends at 0.8 s and the
    // fade at 0.85 s.
    const float t = f * 0.8f;
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateBy::create(t, 360.0f), eng::JumpTo::create(t, position, 160.0f * screenScale, 1),
                           eng::ScaleBy::create(t, 0.2f), nullptr),
        eng::CallFunc::create([this] { damageCompleteHandler(true); }), nullptr));
}

void UnitSprite::kickdownFunc(eng::Vec2 position) {
    eng::log("kickdownFunc 호출");
    lockDown();
    const float g = static_cast<float>(fr_DownTot) / kFramesPerSecond;
    if (shadowSpr) {
        shadowSpr->runAction(
            eng::Sequence::create(eng::FadeTo::create(g * 0.5f, 50), eng::FadeTo::create(g * 0.5f, 255), nullptr));
    }
    actionNode->stopAllActions();
    stopAllActions();
    run_SpMo_down();
    const float s = screenScale;
    // The hops take 0.4 and 0.2 of g, which matches the move's 0.6; the delay of 0.4 after them
    // brings the whole to g. The second hop is half as high as the first.
    auto* hops = eng::Sequence::create(
        eng::Spawn::create(eng::JumpBy::create(g * 0.4f, eng::Vec2::ZERO, 516.0f * s, 1), eng::RotateBy::create(g * 0.4f, 360.0f),
                           nullptr),
        eng::Spawn::create(eng::JumpBy::create(g * 0.2f, eng::Vec2::ZERO, 258.0f * s, 1), eng::RotateBy::create(g * 0.2f, 360.0f),
                           nullptr),
        nullptr);
    // The move shares the position with the hops, so it goes by its distance.
    runAction(eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(g * 0.6f, position - getPosition()), hops, nullptr),
                                    eng::DelayTime::create(g * 0.4f),
                                    eng::CallFunc::create([this] { damageCompleteHandler(false); }), nullptr));
}

// The position is not used: the unit is flattened where it stands. The height drops to a fifth
// within a twentieth of g, and the rest of g is spent lying there.
void UnitSprite::footPressFunc(eng::Vec2) {
    eng::log("footPressFunc 호출");
    lockDown();
    const float g = static_cast<float>(fr_DownTot) / kFramesPerSecond;
    const float s = screenScale * spineScale;
    if (skell_Node) skell_Node->runAction(eng::ScaleTo::create(g * 0.05f, s, 0.2f * s));
    actionNode->stopAllActions();
    stopAllActions();
    run_SpMo_down();
    runAction(eng::Sequence::create(eng::DelayTime::create(g), eng::CallFunc::create([this] { damageCompleteHandler(false); }),
                                    nullptr));
}

// The end shared by the reactions. The order is the rule here: rebirth refills curHP before the
// test for a fall, so a reborn unit goes on as a survivor, and the charm is settled before a new
// target is chosen.
void UnitSprite::damageCompleteHandler(bool isInstantKill) {
    eng::log("damageCompleteHandler 호출 - isParty:%d", isParty ? 1 : 0);
    // The unit may change lists or leave the field below.
    const eng::RefPtr<UnitSprite> self(this);
    stain_Normal();
    if (skell_Node) skell_Node->setColor(eng::Color3B::WHITE);

    if (skType == UnitSkType::Rebirth && curHP == 0 && cnt_SkillLeft > 0 && !isInstantKill) {
        eng::log("부활 스킬 유닛이며 잔량 남고 특수공격에 죽지 않음");
        // With one rebirth left and maxHP 120, the unit gets up with 120 and none left, so its
        // next fall is final.
        --cnt_SkillLeft;
        curHP = maxHP;
        if (skell_Node) {
            // Starts tiny and unseen and grows to the stored base scale, which also undoes a
            // skeleton flattened by footPressFunc.
            skell_Node->setScale(0.1f);
            skell_Node->setOpacity(0);
            skell_Node->runAction(
                eng::Spawn::create(eng::ScaleTo::create(1.0f, spineBaseScale), eng::FadeIn::create(1.0f), nullptr));
        }
    }
    if (isCharmed) wearOffCharm();

    if (curHP <= 0) {
        eng::log("유닛스프라이트::데미지컴플리트 핸들러에서 에너지 없어서 파괴 수순으로. isParty:%d", isParty ? 1 : 0);
        // The prisoners go free before the jail starts to leave.
        if (skType == UnitSkType::Jail && battleBaseLayer) freePrisoners();
        fadeOutAndExit(true);
        if (!isParty && battleBaseLayer) battleBaseLayer->checkAchievementMission(Ach_MiType::BroughtDown, toUnitKind(unitKind));
        return;
    }
    // A unit on its way off the field keeps going.
    if (isExitingField) return;
    showBars(true);
    if (btType == BtType::Lane) {
        retargetAfterHit();
    } else if (btType == BtType::Duel) {
        curActState = UnitActState::Ready;
        // A duel unit that survives drops its target and is sent back to its home place.
        pos_Dst = pos_Home;
        targetEnemy = nullptr;
    }
    isAttackAnimating = false;
}

// With cnt_Charm at 2, two reactions count it down to 0 and the third is the first that can end
// the charm.
void UnitSprite::wearOffCharm() {
    if (cnt_Charm > 0) {
        --cnt_Charm;
    } else if (eng::Random::instance().random01() * 100 < kCharmWearOff) {
        runTemptation(true);
    }
}

// Picks the survivor's next state in a lane battle. The jail and skill-only cases return early, so
// what follows applies to units with ordinary attacks.
void UnitSprite::retargetAfterHit() {
    if (skType == UnitSkType::Jail && targetEnemy) {
        if (lastAttacker && lastAttacker != targetEnemy && !lastAttacker->isFixed) targetEnemy = lastAttacker;
        // A jail only acts by its skill, which a unit held in its flinch never tries.
        if (curActState == UnitActState::Hit) curActState = UnitActState::Ready;
        return;
    }
    if (isSkillOnly) {
        curActState = UnitActState::Ready;
        lastAttacker = nullptr;
        return;
    }
    if (lastAttacker && lastAttacker->isAbleDamage(false)) {
        // An attacker from another lane or from the unit's present side does not become the
        // target, but is forgotten all the same.
        if (lastAttacker->isParty != isParty && lastAttacker->lineY == lineY) targetEnemy = lastAttacker;
        lastAttacker = nullptr;
    }
    if (targetEnemy && isAbleAttackTarget(this, targetEnemy)) {
        curActState = UnitActState::Attack;
    } else {
        // Nothing within reach: a fixed unit stands and waits, others walk on.
        curActState = isFixed ? UnitActState::Ready : UnitActState::Walk;
    }
}

void UnitSprite::freePrisoners() {
    // The loop runs over a copy, so the jail's own list is already empty while the units rejoin
    // their side.
    const eng::RefVector<UnitSprite> prisoners = prisonUnitArr;
    prisonUnitArr.clear();
    for (std::size_t i = 0; i < prisoners.size(); ++i) {
        UnitSprite* p = prisoners.at(i);
        // Its own side, even when the jail has changed sides since the capture.
        p->joinOwnSide();
        // In a lane the prisoner comes out at the jail's x but keeps its own y, and so its lane: a
        // jail at x 300 puts a prisoner with y 120 at (300, 120).
        p->setPosition(btType == BtType::Duel ? p->pos_Home : eng::Vec2(getPositionX(), p->getPositionY()));
    }
}
