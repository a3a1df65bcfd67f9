// The unit's own timers (fatigue, speech, attack recovery), armed when it comes on stage
// in a running battle and cancelled when it leaves.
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
    if (isTired && !isTiredPerUse) schedule(&UnitSprite::changeUnitStat, sec_Tired * f);
    const float r = eng::Random::instance().random01();
    schedule(&UnitSprite::runSche_Saying, (4 + 20 * r) * speechFactor(f));
    schedule(&UnitSprite::scheRecoverStat, 3 * f);
}

void UnitSprite::unscheduleAll() {
    if (isTired && !isTiredPerUse) unschedule(&UnitSprite::changeUnitStat);
    unschedule(&UnitSprite::runSche_Saying);
    unschedule(&UnitSprite::scheRecoverStat);
}

void UnitSprite::changeUnitStat(float) {
    skillDelayTime += sec_Tired;
    if (!skell_Node) return;
    const float alpha = skell_Node->getSlotColor("head").a;
    if (cnt_SkillLeft <= 0) {
        skell_Node->setSlotColor("head", eng::Color4F(0.7f, 0.7f, 1.0f, alpha));
    } else {
        co_FaceMul *= 0.95f;
        skell_Node->setSlotColor("head", eng::Color4F(1.0f, co_FaceMul, co_FaceMul, alpha));
    }
}

void UnitSprite::runSche_Saying(float) {
    if (eng::Random::instance().random01() < 0.5f) run_Saying();
}

void UnitSprite::scheRecoverStat(float) {
    if (att == baseAtt) return;
    att += att < baseAtt ? 1 : -1;
    eng::log("UnitSprite::scheRecoverStat - att : %d, baseAtt : %d", att, baseAtt);
}
