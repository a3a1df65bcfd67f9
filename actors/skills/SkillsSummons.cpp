// Summons: the soldiers of a Dravecourt, one chance a row on the lane field paid with BP, one
// soldier at level 1 in a duel.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillTargets.h"

namespace skills {

namespace {

constexpr int32_t kRows = 5;
constexpr float kRowChance = 40.0f;
constexpr int32_t kSoldierBP = 10;

}  // namespace

void summonSoldiers(UnitSprite& caster) {
    if (!caster.battleBaseLayer || isPeerDriven(caster)) return;
    if (BattleField* lane = caster.battleLayer) {
        const int32_t column = caster.isParty ? 0 : 8;
        for (int32_t row = 0; row < kRows; ++row) {
            if (!(percentRoll() < kRowChance)) continue;
            // A side short of BP summons nothing more this use.
            if (!lane->trySpendBP(caster.isParty, kSoldierBP)) return;
            lane->addSkillUnit(caster.isParty, UnitKind::Soldier, column, row, caster.getFormulaLevel());
        }
    } else if (caster.duelLayer) {
        caster.duelLayer->addUnit(caster.isParty, UnitKind::Soldier, 1, true);
    }
}

}  // namespace skills
