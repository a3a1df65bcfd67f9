/*
 * Finds the units a skill acts on and supplies the hit, text and dice helpers the effects share.
 * alliesOf and opponentsOf map the caster's side to one of the battle's two live lists, and
 * UnitWalk copies that list so an effect can strike while units leave it. Each hit then goes
 * through strike into the target's damageJudge.
 */
#include "actors/skills/SkillTargets.h"

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillRules.h"
#include "app/ElementChart.h"
#include "engine/Random.h"

namespace skills {

eng::RefVector<UnitSprite>& alliesOf(const UnitSprite& caster) {
    BattleField* b = caster.battleBaseLayer;
    return caster.isParty ? b->getMyUnitArray() : b->getEnemyUnitArray();
}

eng::RefVector<UnitSprite>& opponentsOf(const UnitSprite& caster) {
    BattleField* b = caster.battleBaseLayer;
    return caster.isParty ? b->getEnemyUnitArray() : b->getMyUnitArray();
}

UnitWalk::UnitWalk(eng::RefVector<UnitSprite>& list) : list_(list) {
    units_.reserve(list.size());
    // The copied RefPtrs hold each unit for the whole walk, so run can still ask the live list
    // about one that an earlier hit removed.
    for (std::size_t i = 0; i < list.size(); ++i) units_.emplace_back(list.at(i));
}

float elementMul(EleType attacker, const UnitSprite& target) {
    return ElementChart::calc_DamageMul_Att_Def(attacker, target.eleType);
}

void strike(UnitSprite& caster, UnitSprite& target, eng::Vec2 at, float mul, StainStatus status, bool isInstantKill,
            DamMotion motion) {
    target.damageJudge(at, caster.att, mul, &caster, caster.unitTier, status, isInstantKill, motion);
}

void floatAbove(const UnitSprite& caster, const UnitSprite& unit, const std::string& text) {
    if (!caster.battleBaseLayer) return;
    caster.battleBaseLayer->viewString(text, unit.getPosition() + eng::Vec2(0, static_cast<float>(unit.halfHeight())));
}

bool isPeerDriven(const UnitSprite& caster) {
    const BattleField* b = caster.battleBaseLayer;
    // A rival played by the dummy AI has no peer to send its results, so it counts as local.
    return b && !caster.isParty && b->isVersusBattle() && !b->isRivalDummyAI();
}

int32_t tileRow(const UnitSprite& unit) { return unit.curTile ? unit.curTile->pY : -1; }

int32_t roll100() { return static_cast<int32_t>(eng::Random::instance().arc4random() % 100); }

float percentRoll() { return eng::Random::instance().random01() * 100; }

bool isKillCancelledByLevel(const UnitSprite& caster, const UnitSprite& target) {
    // The roll is 0 to 99 and the test is strict: a resist of 30 cancels on 0 to 29, and 0 cancels
    // nothing.
    return roll100() < skill_rules::levelResist(target.getFormulaLevel(), caster.getFormulaLevel());
}

}  // namespace skills
