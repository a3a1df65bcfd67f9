// A duel unit's moves: the attack with its run-up and return, the target's counter or avoid,
// the avoid itself, the way back to ready, and the wisdom rolls that time an AI avoid.
#include "actors/UnitDuelRules.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"

namespace {

constexpr float kFramesPerSecond = 30.0f;
// The percent chances of a counter by a blaster and of an AI avoid after a passed wisdom check.
constexpr float kCounterChance = 20.0f;
constexpr float kAvoidChance = 25.0f;

bool isBlaster(UnitSkType type) { return type == UnitSkType::BlastSmall || type == UnitSkType::BlastWide; }

}  // namespace

float UnitSprite::getSecAttImp() const { return static_cast<float>(fr_AttImp) / kFramesPerSecond; }

float UnitSprite::getSecAttTot() const { return static_cast<float>(fr_AttTot) / kFramesPerSecond; }

float UnitSprite::getDelaySecByWisdom() {
    eng::Random& random = eng::Random::instance();
    const int32_t w = duel_rules::rolledWisdom(wisdom, random.random01());
    return duel_rules::wisdomError(w, random.randomMinus1To1());
}

bool UnitSprite::isPassCheckWisdom() {
    eng::Random& random = eng::Random::instance();
    const int32_t w = duel_rules::rolledWisdom(wisdom, random.random01());
    return static_cast<int32_t>(random.arc4random() % 100) < w;
}

void UnitSprite::attack_Duel(UnitSprite* target) {
    curActState = UnitActState::Attack;
    targetEnemy = target;
    run_SpMo_attack_1();
    const float h = getSecAttImp();
    const float r = (static_cast<float>(fr_AttTot - fr_AttImp)) / kFramesPerSecond;
    const eng::Vec2 home = pos_Home;
    // The target is held until the run toward it begins, so the run never reads a freed unit.
    const eng::RefPtr<UnitSprite> held(target);
    runAction(eng::Sequence::create(
        eng::DelayTime::create(0.6f * h), eng::CallFunc::create([this, held] { refreshPosDst(held.get()); }),
        eng::DelayTime::create(0.4f * h), eng::CallFunc::create([this] { attackTarget(); }),
        eng::DelayTime::create(0.6f * r), eng::CallFunc::create([this, home] { setPosDst(home); }),
        eng::DelayTime::create(0.4f * r), eng::CallFunc::create([this] { setToReady(); }), nullptr));

    if (!target) return;
    if (isBlaster(target->skType) && eng::Random::instance().random01() * 100 < kCounterChance) {
        // The blaster answers with its blast timed to the strike, or lets the strike come.
        if (target->isAbleSkill(false)) target->runSkill(h + getDelaySecByWisdom(), false);
        return;
    }
    target->tryAvoidAI(this, fr_AttImp);
}

void UnitSprite::tryAvoidAI(UnitSprite*, int32_t hitFrame) {
    if (duelLayer && duelLayer->getMyControlUnit() == this) return;
    if (sec_AvoidLeft > 0 || curActState != UnitActState::Ready) return;
    if (!isPassCheckWisdom() || !(eng::Random::instance().random01() * 100 < kAvoidChance)) return;
    avoid_Duel(duel_rules::aiAvoidDelay(hitFrame, fr_AvoidTot, getDelaySecByWisdom()));
}

void UnitSprite::avoid_Duel(float delay) {
    randMaxCts();
    sec_AvoidLeft = avoidDelayTime;
    curActState = UnitActState::Avoid;
    cnt_DuelAtt = 0.0f;
    const float half = static_cast<float>(fr_AvoidTot) / kFramesPerSecond * 0.5f;
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this] { avoid_Duel_Init(); }),
                                    eng::DelayTime::create(half), eng::CallFunc::create([this] { setPosDst(pos_Home); }),
                                    eng::DelayTime::create(half), eng::CallFunc::create([this] { setToReady(); }),
                                    nullptr));
}

void UnitSprite::avoid_Duel_Init() {
    setSpnTimeScale(2.0f);
    run_SpMo_walk();
    pos_Dst = pos_Avoid;
}

void UnitSprite::setToReady() {
    curActState = UnitActState::Ready;
    setSpnTimeScale(1.0f);
    run_SpMo_wait();
    releaseFromAIControl();
}
