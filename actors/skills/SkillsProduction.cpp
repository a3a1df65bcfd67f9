// Production: the farmers' bread and small meat, dropped beside the producer.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"

namespace skills {

void produceFood(UnitSprite& caster) {
    const bool isMeat = caster.skType == UnitSkType::ProduceMeat;
    if (isMeat) eng::log("K_SKILL_PRODUCE_1_SMALLMEAT 호출");
    // A connected peer's producer drops on the peer's device; its drops arrive as messages.
    if (!caster.battleBaseLayer || isPeerDriven(caster)) return;
    const ItemKind kind = isMeat ? ItemKind::SmallMeat : ItemKind::Bread;
    const int count = caster.curTile && caster.curTile->kind == TileType::Farm ? 2 : 1;
    const int32_t bonus = skill_rules::productionBonus(caster.skType, caster.getFormulaLevel());
    const OwnType owner = caster.isParty ? OwnType::Mine : OwnType::Enemy;
    for (int i = 0; i < count; ++i) caster.battleBaseLayer->droptemWithKind(owner, kind, 0, caster.getPosition(), bonus);
}

}  // namespace skills
