// One skill use: its start now or after a delay, the count and fatigue, the versus report, the
// shout, the skill motion with the effect at its hit frame, its end, a lane bomber's exit, and
// the destinations a duel unit glides to meanwhile.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/skills/SkillRules.h"
#include "app/DialogWindow.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kFramesPerSecond = 30.0f;
constexpr DialType kShoutPreset = 21;
// Skill types above this aim at the target.
constexpr int32_t kLastAreaSkill = 35;
// A duel attacker stands this far beside its target, beyond both bodies (at a 1920-wide screen).
constexpr float kDuelStandOff = 80.0f;

bool isBomber(int32_t kind) {
    return kind == static_cast<int32_t>(UnitKind::OldBomber) || kind == static_cast<int32_t>(UnitKind::LittleBomber);
}

}  // namespace

void UnitSprite::runSkill(float delay, bool forced) {
    eng::log("UnitSprite::runSkill 호출");
    resetCurCtSkl();
    if (delay > 0) {
        actionNode->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay), eng::CallFunc::create([this, forced] { runSkillAction(true, forced); }), nullptr));
        return;
    }
    runSkillAction(false, forced);
}

void UnitSprite::runSkillAction(bool recheck, bool forced) {
    if (recheck && !isAbleSkill(forced)) {
        eng::log("runSkillAction - 실행 지연에 따라 스킬 사용 가능 조건이 변해서 그냥 리턴한다.");
        return;
    }
    --cnt_SkillLeft;
    changeUnitStat(0);
    if (isParty && battleBaseLayer) battleBaseLayer->sendSkillUseToVS(this);

    actionNode->stopAllActions();
    curActState = UnitActState::Skill;
    blink_On_Spine();
    shoutSkillName();

    // The target is held until the motion ends, so a run toward it never reads a freed unit.
    const eng::RefPtr<UnitSprite> target(static_cast<int32_t>(skType) > kLastAreaSkill ? targetEnemy : nullptr);
    const float h = static_cast<float>(fr_SkImp) / kFramesPerSecond;
    const float e = static_cast<float>(fr_SkTot - fr_SkImp) / kFramesPerSecond;
    auto* animation = eng::CallFunc::create([this] {
        if (isSkillMotion) {
            run_SpMo_skill_1();
            curMotion = UnitMotion::Skill;
        } else {
            run_SpMo_wait();
        }
    });
    auto* timing = eng::Sequence::create(
        eng::DelayTime::create(0.25f * h), eng::CallFunc::create([this, target] { refreshPosDst(target.get()); }),
        eng::CallFunc::create([this] { attackStart_Animating_On(); }), eng::DelayTime::create(0.75f * h),
        eng::CallFunc::create([this] { runSkillEffect_Per_SkType(); }), eng::DelayTime::create(0.75f * e),
        eng::CallFunc::create([this] { attackStart_Animating_Off(); }),
        eng::CallFunc::create([this] { setPosDst(pos_Home); }), eng::DelayTime::create(0.25f * e), nullptr);
    actionNode->runAction(eng::Sequence::create(eng::Spawn::create(animation, timing, nullptr),
                                                eng::CallFunc::create([this] { stopSkillAction(); }), nullptr));
    // A duel target sees the skill coming and may avoid it, timed to its hit frame.
    if (btType == BtType::Duel && target && target.get() != this) target->tryAvoidAI(this, fr_SkImp);
}

void UnitSprite::shoutSkillName() {
    if (!sayingWin) return;
    eng::Random& random = eng::Random::instance();
    const float speechRoll = random.random01() * 100;
    const int32_t crowdRoll = static_cast<int32_t>(random.arc4random() % 30 + 10);
    const bool isRunning = battleBaseLayer && !battleBaseLayer->hasBattleEnded();
    const int32_t onField = battleBaseLayer ? battleBaseLayer->getCntUnitsOnField() : 0;
    if (skill_rules::isShoutLeftOut(btType == BtType::Lane, isNoSaying, speechRoll, per_SkillSaying, isRunning,
                                    crowdRoll, onField)) {
        return;
    }
    if (sayingWin->getPreset() != kShoutPreset) {
        // The preset resets the balloon's placement; the unit's own placement stays.
        const LbAlignType alignment = sayingWin->getAlignment();
        const eng::Vec2 origin = sayingWin->getTextOrigin();
        sayingWin->setEnv(kShoutPreset);
        sayingWin->setAlignment(alignment);
        sayingWin->setTextOrigin(origin);
    }
    sayingWin->setTextColor(co_SayingTxt);
    sayingWin->setBoxColor(co_SayingBG);
    sayingWin->runTxt(str_SkillName + "!");
}

void UnitSprite::stopSkillAction() {
    curActState = UnitActState::Ready;
    releaseFromAIControl();
    if (battleLayer && isBomber(unitKind)) leaveAfterBlast();
}

void UnitSprite::leaveAfterBlast() {
    isAttackAnimating = true;  // for good: the bomber only leaves from here
    isExitingField = true;
    curActState = UnitActState::Leaving;
    releaseTargetingToMe();
    viewOff_HPBar();
    if (skell_Node) skell_Node->runAction(eng::FadeOut::create(1.0f));
    if (shadowSpr) shadowSpr->runAction(eng::FadeOut::create(1.0f));
    actionNode->stopAllActions();
    // On the unit itself, which no hit stops any more: the exit always comes.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { cbm_ExitFromMap(); }),
                                    nullptr));
}

void UnitSprite::cbm_ExitFromMap() {
    if (!battleBaseLayer) return;
    const eng::RefPtr<UnitSprite> self(this);
    battleBaseLayer->exitFromMap(false, this);
}

void UnitSprite::setPosDst(eng::Vec2 p) { pos_Dst = p; }

void UnitSprite::addPosDst(eng::Vec2 p) { pos_Dst += p; }

void UnitSprite::refreshPosDst(UnitSprite* target) {
    if (!target || target->is_Died || !target->getParent()) {
        pos_Dst = pos_Home;
        return;
    }
    const float gap = static_cast<float>(
        static_cast<int32_t>(static_cast<float>(halfWidth + target->halfWidth) + kDuelStandOff * screenScale));
    pos_Dst = target->pos_Home + eng::Vec2(isParty ? -gap : gap, -screenScale);
}
