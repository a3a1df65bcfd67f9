// Strikes on the caster's target: the plain and the killing strikes, Xenox's strike on the
// target's tile, the Ogre's eat, the kick, the foot press and Demona's claw.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Random.h"

namespace skills {

namespace {

constexpr float kEatHeightShare = 0.7f;

// The target when it can take the strike (damageable, or not leaving when `notLeaving`), else null.
UnitSprite* strikable(const UnitSprite& caster, bool notLeaving) {
    UnitSprite* t = caster.targetEnemy;
    if (!caster.battleBaseLayer || !t) return nullptr;
    // The two tests differ in whom they admit: slash, smash, kill and eat use the wider one, while
    // kick, foot press and claw use isAbleDamage.
    return (notLeaving ? t->isAbleDamage(true) : t->isAbleDamage_Include_Down(true)) ? t : nullptr;
}

}  // namespace

void strikeTarget(UnitSprite& caster) {
    // The reference keeps the target valid until the function ends, even if the strike takes it
    // off the field.
    const eng::RefPtr<UnitSprite> t(strikable(caster, false));
    if (!t) return;
    const float m = elementMul(caster.eleType, *t);
    switch (caster.skType) {
        // The bonus is added to the element multiplier, not multiplied: an element value of 1.0
        // gives 3.5 here and 2.8 for the smash.
        case UnitSkType::StrikeSlash: strike(caster, *t, t->getPosition(), m + 2.5f, StainNormal, false, DamMotion::Normal); break;
        case UnitSkType::StrikeSmash: strike(caster, *t, t->getPosition(), m + 1.8f, StainNormal, false, DamMotion::Normal); break;
        // Every other skill type sent here is an instant kill at a flat 1.0, without the element
        // and without a resist roll in this function.
        default: strike(caster, *t, t->getPosition(), 1.0f, StainNormal, true, DamMotion::Normal); break;
    }
}

void xenoStrike(UnitSprite& caster) {
    UnitSprite* target = caster.targetEnemy;
    if (!caster.battleBaseLayer || !target || !target->isAbleDamage_Include_Down(false) || !target->curTile) return;
    // Column and row are copied before the walk, because a strike may move or remove the target
    // whose tile they come from. The target pointer is not read again after this.
    const int32_t column = target->curTile->pX;
    const int32_t row = target->curTile->pY;
    UnitWalk(opponentsOf(caster)).run([&](UnitSprite& t) {
        if (!t.curTile || t.curTile->pX != column || t.curTile->pY != row || !t.isAbleDamage_Include_Down(true)) return;
        strike(caster, t, t.getPosition(), 1.0f, StainNormal, true, DamMotion::Normal);
    });
}

void eat(UnitSprite& caster) {
    const eng::RefPtr<UnitSprite> t(strikable(caster, false));
    if (!t) return;
    // The level resist is rolled first, and the eat resist draws its number only if the kill
    // survived. A cancelled kill still strikes, as an ordinary hit.
    const bool isKill = !isKillCancelledByLevel(caster, *t) && !skill_rules::resistsEat(t->unitTier, percentRoll());
    // The hit is shown at the caster rather than the target: with a half height of 100 it lies 70
    // above the caster's position.
    const eng::Vec2 mouth = caster.getPosition() + eng::Vec2(0, kEatHeightShare * static_cast<float>(caster.halfHeight()));
    strike(caster, *t, mouth, 1.0f, StainNormal, isKill, DamMotion::Eaten);
}

void kick(UnitSprite& caster) {
    const eng::RefPtr<UnitSprite> t(strikable(caster, true));
    if (!t) return;
    const float dx =
        skill_rules::kickShift(t->isFixed, t->isParty, eng::Random::instance().random01(), caster.screenScale);
    strike(caster, *t, t->getPosition() + eng::Vec2(dx, 0), elementMul(caster.eleType, *t) + 1.2f, StainNormal, false,
           DamMotion::KickedDown);
}

void footPress(UnitSprite& caster) {
    const eng::RefPtr<UnitSprite> t(strikable(caster, true));
    if (!t) return;
    bool isKill = skill_rules::isCrushed(t->halfHeight(), caster.halfHeight(), t->unitTier, percentRoll());
    // The level resist is rolled only for a target that would be crushed; if it cancels, the press
    // still lands as a normal hit.
    if (isKill && isKillCancelledByLevel(caster, *t)) isKill = false;
    strike(caster, *t, t->getPosition(), elementMul(caster.eleType, *t) + 0.4f, StainNormal, isKill,
           DamMotion::FootPressed);
}

void claw(UnitSprite& caster) {
    UnitSprite* t = strikable(caster, true);
    if (!t) return;
    // The target loses attack but takes no strike, and repeated claws compound: 100 becomes 50,
    // then 25.
    t->att /= 2;
    if (caster.battleBaseLayer) caster.battleBaseLayer->viewString("Att -50%", t->getPosition());
}

}  // namespace skills
