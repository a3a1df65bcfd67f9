// Area effects: the beams along the caster's row, the earthquake around it, and the bombers'
// blasts on their row.
#include <cstdlib>

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"

namespace skills {

namespace {

constexpr float kBeamBonus = 1.2f;
constexpr float kQuakeBonus = 1.5f;
constexpr float kBlastBonus = 2.0f;
// An earthquake hits an opponent on 75 rolls of 100, an ally on 25, at half the multiplier.
constexpr float kQuakeOpponentChance = 75.0f;
constexpr float kQuakeAllyChance = 25.0f;
constexpr float kQuakeAllyShare = 0.5f;

// The instant kill of a blast on a target: the level resist, a Legend's or Cosmic's own resist,
// and the tier difference may each cancel it.
bool blastKills(const UnitSprite& caster, const UnitSprite& t) {
    if (isKillCancelledByLevel(caster, t)) return false;
    if (percentRoll() < static_cast<float>(skill_rules::blastResist(caster.skType, t.unitTier))) return false;
    return roll100() <= skill_rules::tierChance(caster.unitTier, t.unitTier, skill_rules::kBlastKillBase);
}

}  // namespace

void beam(UnitSprite& caster) {
    const int32_t row = tileRow(caster);
    if (!caster.battleBaseLayer || row < 0) return;
    const float x = caster.getPositionX();
    UnitWalk(opponentsOf(caster)).run([&](UnitSprite& t) {
        const bool isAhead = caster.isParty ? t.getPositionX() >= x : t.getPositionX() <= x;
        if (tileRow(t) != row || !isAhead || !t.isAbleDamage_Include_Down(true)) return;
        strike(caster, t, t.getPosition(), elementMul(EleType::None, t) + kBeamBonus, StainBlack, false,
               DamMotion::Normal);
    });
}

void earthquake(UnitSprite& caster) {
    BattleField* battle = caster.battleBaseLayer;
    if (!battle) return;
    battle->runEarthquakeEff();
    // Both sides as they stand now, the player's first.
    UnitWalk mine(battle->getMyUnitArray());
    UnitWalk enemies(battle->getEnemyUnitArray());
    const auto shake = [&](bool isCasterSide) {
        return [&, isCasterSide](UnitSprite& t) {
            if (!(percentRoll() < (isCasterSide ? kQuakeAllyChance : kQuakeOpponentChance))) return;
            if (&t == &caster || !t.isAbleDamage_Include_Down(false) || t.isFlying) return;
            if (!t.isDamageRangeBySkill(UnitSkType::Earthquake, caster.curTile, t.curTile)) return;
            const float share = isCasterSide ? kQuakeAllyShare : 1.0f;
            strike(caster, t, t.getPosition(), (elementMul(EleType::Muscular, t) + kQuakeBonus) * share, StainNormal,
                   false, DamMotion::Normal);
        };
    };
    mine.run(shake(caster.isParty));
    enemies.run(shake(!caster.isParty));
}

void blast(UnitSprite& caster) {
    BattleField* battle = caster.battleBaseLayer;
    if (!battle) return;
    const int32_t reach = skill_rules::blastReach(caster.skType);
    UnitWalk(opponentsOf(caster)).run([&](UnitSprite& t) {
        if (t.lineY != caster.lineY || !t.isAbleDamage_Include_Down(false)) return;
        eng::log("원타일 폭파-타겟 순환중 - 내 Y 라인: %d, 대상체 Y라인:%d, is_Created:%d, is_Died:%d", caster.lineY, t.lineY,
                 t.is_Created ? 1 : 0, t.is_Died ? 1 : 0);
        if (!caster.curTile || !t.curTile || std::abs(caster.curTile->pX - t.curTile->pX) > reach) return;
        strike(caster, t, t.getPosition(), elementMul(caster.eleType, t) + kBlastBonus, StainBlack, blastKills(caster, t),
               DamMotion::Normal);
    });
    const eng::Vec2 at = caster.curTile ? caster.curTile->getPosition() : caster.getPosition();
    if (caster.skType == UnitSkType::BlastWide) {
        battle->view5xBoomEff_Pos(at);
    } else {
        battle->view3xBoomEff_Pos(at);
    }
    battle->playEffectSound("Sound/eff_bomb.mp3");
}

}  // namespace skills
