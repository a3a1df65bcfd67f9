// The unit's own timers (speech, attack recovery), armed when it comes on stage in a running
// battle and cancelled when it leaves, and the fatigue that each skill use of a producer brings.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// The speech timer runs a little slower than the battle's other timers at x2 and x4.
float speechFactor(float f) {
    if (f == 0.5f) return 0.75f;
    if (f == 0.25f) return 0.5f;
    return f;
}

}  // namespace

void UnitSprite::onEnter() {
    CharSprite::onEnter();
    if (battleBaseLayer && battleBaseLayer->getCurBatSpdMulti() > 0) {
        rescheduleByBtSpd(battleBaseLayer->getCurBatSpdMulti());
    }
    if (rollSayingOnArrival()) run_Saying();
}

void UnitSprite::onExit() {
    CharSprite::onExit();
    unscheduleAll();
}

bool UnitSprite::rollSayingOnArrival() {
    return battleLayer && !isParty && !isFixed && !battleLayer->isVersusBattle() &&
           eng::Random::instance().random01() * 100 < 50;
}

void UnitSprite::rescheduleByBtSpd(float f) {
    btSpdMulti = f;
    unscheduleAll();
    const float r = eng::Random::instance().random01();
    schedule(&UnitSprite::runSche_Saying, (4 + 20 * r) * speechFactor(f));
    schedule(&UnitSprite::scheRecoverStat, 3 * f);
}

void UnitSprite::unscheduleAll() {
    unschedule(&UnitSprite::runSche_Saying);
    unschedule(&UnitSprite::scheRecoverStat);
}

void UnitSprite::changeUnitStat(float) {
    if (!isTired || !isTiredPerUse) return;
    eng::log("UnitSprite::changeUnitStat _ 스킬사용에 의한 스탯변경 / 변경전 skillDelayTime: %f",
             static_cast<double>(skillDelayTime));
    skillDelayTime += sec_Tired;
    eng::log("UnitSprite::changeUnitStat _ 스킬사용에 의한 스탯변경 / 변경후 skillDelayTime: %f",
             static_cast<double>(skillDelayTime));
    // The farmers' face reddens with each use and turns bluish once no use is left.
    if (!isFarmer() || !skell_Node) return;
    if (cnt_SkillLeft > 0) {
        co_FaceMul *= 0.95f;
        setSlotColour("head", 1.0f, co_FaceMul, co_FaceMul);
    } else {
        setSlotColour("head", 0.7f, 0.7f, 1.0f);
    }
}

void UnitSprite::runSche_Saying(float) {
    // An odd draw of 0..99 speaks: one time in two.
    if (static_cast<int>(eng::Random::instance().random01() * 100) % 2 == 1) run_Saying();
}

void UnitSprite::scheRecoverStat(float) {
    if (att < baseAtt) {
        ++att;
        eng::log("UnitSprite::scheRecoverStat - 공격력 1 회복 증가");
    } else if (att > baseAtt) {
        --att;
        eng::log("UnitSprite::scheRecoverStat - 공격력 1 복구 감소");
    }
}
