// Stone and frozen: a unit in state 8 does nothing and cannot be hit; a stone dies 6 s later, a
// frozen unit loses half its HP and after 6 s dies or thaws.
#include "actors/UnitSprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

constexpr float kConditionSeconds = 6.0f;
constexpr float kFrozenDeathChance = 50.0f;
// The end of a condition runs on the unit's scheduler, which no stopped action can cancel; it
// ends only a unit still in its condition (not one that fell meanwhile and came back new).
const char* const kConditionEndKey = "conditionEnd";

}  // namespace

void UnitSprite::runExtraCondition(UnitSkType type) {
    const bool isStone = type == UnitSkType::StoneGaze;
    if (!isStone && type != UnitSkType::Freezing) return;
    // A unit the freeze would leave without HP dies at once, the normal way.
    if (!isStone && curHP / 2 <= 0) {
        suicideSelf();
        return;
    }
    releaseFromAIControl();
    actionNode->stopAllActions();
    run_SpMo_stop();
    curActState = UnitActState::Stone;
    isAttackAnimating = true;
    if (isStone) {
        eng::log("UnitSprite::runExtraCondition - 스톤 비전 실행");
        stain_byStatus(StainStone);
    } else {
        curHP /= 2;
        stain_byStatus(StainFrozen);
    }
    const bool dies = isStone || eng::Random::instance().random01() * 100 < kFrozenDeathChance;
    scheduleOnce(
        [this, dies](float) {
            if (curActState != UnitActState::Stone) return;
            dies ? suicideSelf() : runRecoverCondition();
        },
        kConditionSeconds, kConditionEndKey);
}

void UnitSprite::runRecoverCondition() {
    stain_Normal();
    isAttackAnimating = false;
    run_SpMo_wait();
    curActState = UnitActState::Ready;
}
