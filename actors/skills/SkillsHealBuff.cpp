// Heals and stat changes: the fox's self heal, the group heal, the attack buffs of all allies or
// of the row, and the row's weakening of the opponents.
#include <string>

#include "actors/UnitSprite.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTargets.h"

namespace skills {

namespace {

constexpr double kBuff = 1.2;
constexpr double kWeaken = 0.7;

// Every living ally (on the caster's row when `row` is 0 or more) gains a fifth of its attack.
void buffAttack(UnitSprite& caster, int32_t row) {
    if (!caster.battleBaseLayer) return;
    UnitWalk(alliesOf(caster)).run([&](UnitSprite& u) {
        if (u.curHP <= 0 || (row >= 0 && tileRow(u) != row)) return;
        u.att = skill_rules::scaledStat(u.att, kBuff);
        floatAbove(caster, u, "Att +20%");
        u.skEff_Selfcure();
    });
}

}  // namespace

void selfHeal(UnitSprite& caster) {
    const int32_t n = skill_rules::selfHealAmount(caster.curHP, caster.maxHP);
    caster.curHP += n;
    floatAbove(caster, caster, "HP +" + std::to_string(n));
}

void healAllies(UnitSprite& caster) {
    if (!caster.battleBaseLayer) return;
    UnitWalk(alliesOf(caster)).run([&](UnitSprite& u) {
        if (u.curHP <= 0 || u.curHP >= u.maxHP) return;
        u.curHP = skill_rules::groupHealedHP(u.curHP, u.maxHP);
        floatAbove(caster, u, "HP +20%");
        u.skEff_Selfcure();
    });
}

void buffAllies(UnitSprite& caster) { buffAttack(caster, -1); }

void buffRow(UnitSprite& caster) {
    const int32_t row = tileRow(caster);
    if (row >= 0) buffAttack(caster, row);
}

void weakenRow(UnitSprite& caster) {
    const int32_t row = tileRow(caster);
    if (!caster.battleBaseLayer || row < 0) return;
    UnitWalk(opponentsOf(caster)).run([&](UnitSprite& u) {
        if (u.curHP <= 0 || tileRow(u) != row) return;
        u.att = skill_rules::scaledStat(u.att, kWeaken);
        floatAbove(caster, u, "Att -30%");
    });
}

}  // namespace skills
