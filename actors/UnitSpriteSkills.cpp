// Where the lane step tries a unit's skill, and the skill cooldown. The skills themselves (the
// check, the use and its effects) plug in here; until they do, every try is refused.
#include "actors/UnitSprite.h"
#include "engine/Random.h"

void UnitSprite::trySkillByTiming() {
    // A refused try waits a whole interval before the next.
    resetCurCtSkl();
}

void UnitSprite::tryPhySkill_inAttacking() {}

void UnitSprite::resetCurCtSkl() {
    if (btType == BtType::Lane) {
        curCtSkl = skillDelayTime;
        return;
    }
    const float factor = static_cast<float>(eng::Random::instance().arc4random() % 40) / 100.0f + 0.8f;
    curCtSkl = skillDelayTime * factor;
}
