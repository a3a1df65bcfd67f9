// Status skills: Medusa's stone gaze on the opponents behind her, the Yeti's freezing, and the
// Space Jail's capture.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"

namespace skills {

namespace {

constexpr float kFreezeShakeChance = 25.0f;
constexpr float kFreezeMissBonus = 0.5f;

// The caster's opponents that an area status of the type reaches.
template <class Visit>
void forEachReached(UnitSprite& caster, UnitSkType type, Visit&& visit) {
    UnitWalk(opponentsOf(caster)).run([&](UnitSprite& t) {
        if (&t == &caster || !t.isAbleDamage_Include_Down(true)) return;
        if (t.isDamageRangeBySkill(type, caster.curTile, t.curTile)) visit(t);
    });
}

}  // namespace

void stoneGaze(UnitSprite& caster) {
    if (!caster.battleBaseLayer) return;
    forEachReached(caster, UnitSkType::StoneGaze, [&](UnitSprite& t) {
        if (roll100() <= skill_rules::tierChance(caster.unitTier, t.unitTier, skill_rules::kStoneBase)) {
            t.runExtraCondition(UnitSkType::StoneGaze);
        }
    });
}

void freezing(UnitSprite& caster) {
    if (!caster.battleBaseLayer) return;
    // The shake belongs to the lane field; in a duel the freezing reaches the duel's opponents.
    if (caster.battleLayer && percentRoll() < kFreezeShakeChance) {
        caster.battleLayer->runEarthquakeEff();
    }
    forEachReached(caster, UnitSkType::Freezing, [&](UnitSprite& t) {
        if (roll100() <= skill_rules::tierChance(caster.unitTier, t.unitTier, skill_rules::kFreezeBase)) {
            t.runExtraCondition(UnitSkType::Freezing);
        } else {
            strike(caster, t, t.getPosition(), elementMul(caster.eleType, t) + kFreezeMissBonus, StainBlack, false,
                   DamMotion::Normal);
        }
    });
}

void jail(UnitSprite& caster) {
    UnitSprite* t = caster.targetEnemy;
    if (!caster.battleBaseLayer || !t || !t->isAbleDamage(true) || (caster.battleLayer && t->isFixed)) return;
    eng::log("가두기 스킬 발동");
    caster.runPrison(t, false);
}

}  // namespace skills
