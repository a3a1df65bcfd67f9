/*
 * Wraps the tier-based choice of a fused kind and the unit's level-up steps as two plain
 * functions, then installs both together as the fusion rules of the card records.
 */
#include "actors/FusionRules.h"

#include "actors/UnitLevelUp.h"
#include "content/roster/UnitRoster.h"
#include "app/AppUtils.h"

namespace {

UnitTier rosterTier(int32_t unitKind) { return rosterTierOf(static_cast<UnitKind>(unitKind)); }

int32_t fusedKind(int32_t kindA, int32_t kindB) { return AppUtils::getUnitKindinMelting_ByTier(kindA, kindB, rosterTier); }

void levelUp(CardData_MEM& card, int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    tryLvUP(card, hp, mp, att, def, luck);
}

}  // namespace

void installFusionRules() { CardData_MEM::setFusionRules({fusedKind, levelUp}); }
