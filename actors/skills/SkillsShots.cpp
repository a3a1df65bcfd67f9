// Shots: a projectile of the type's kind with its range (fixed, or ending on the nearest
// opponent ahead), on the caster's row or on three rows.
#include <array>

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"

namespace skills {

namespace {

// A shooting skill: its projectile, its range in tiles (or the far end of the look ahead when
// `aheadFrom` is set: the range then ends on the first opponent from that distance on), whether
// it also fires on the rows above and below, and whether the column is logged.
struct ShotRow {
    UnitSkType type;
    BulletKind kind;
    int32_t range;
    int32_t aheadFrom;
    bool isThreeRows;
    bool logsColumn;
};

using T = UnitSkType;
using K = BulletKind;
constexpr std::array<ShotRow, 18> kShots{{
    {T::ShotDragonBreath, K::DragonBreath, 9, 0, false, false},
    {T::ShotFlameCannon, K::FlameCannon, 9, 0, false, false},
    {T::ShotArrow, K::Arrow, 7, 2, false, false},
    {T::ShotBurningArrow, K::BurningArrow, 8, 2, false, false},
    {T::ShotPumpkin, K::PumpkinBomb, 5, 0, false, false},
    {T::ShotAcid, K::AcidBomb, 5, 0, false, false},
    {T::ShotBubble, K::SleepyBubble, 5, 0, false, false},
    {T::ShotKiss, K::CharmingKiss, 5, 0, false, false},
    {T::ShotRequiem, K::Requiem, 8, 0, false, false},
    {T::ShotCannon, K::CannonBall, 10, 3, false, false},
    {T::ShotRevolver, K::GunBullet, 8, 0, false, false},
    {T::ShotShotgun, K::GunBullet, 9, 0, true, false},
    {T::ShotDragonSlave, K::DragonSlaveWave, 9, 0, false, true},
    {T::ShotSwordBlast, K::SwordBlast, 6, 0, false, false},
    {T::ShotCircleOfLight, K::EnergyBall, 9, 0, false, true},
    {T::ShotCruelSlash, K::SwordBlast, 9, 0, true, false},
    {T::ShotGigaSlash, K::GigaSlash, 9, 0, false, true},
    {T::ShotWindBreath, K::WindBreath, 9, 0, false, true},
}};

// A pumpkin head throws its big bomb in a quarter of its throws.
constexpr float kBigPumpkinChance = 25.0f;

const ShotRow* shotOf(UnitSkType type) {
    for (const ShotRow& row : kShots) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

void fire(UnitSprite& caster, BulletKind kind, FieldTile* tile, eng::Vec2 from, int32_t range) {
    BattleField* battle = caster.battleBaseLayer;
    BulletSprite* b = BulletSprite::create(battle, kind, caster.unitTier, caster.att, caster.isParty, tile, from, 0, range);
    if (b) battle->addBullet(b);
}

}  // namespace

void launchShot(UnitSprite& caster) {
    const ShotRow* shot = shotOf(caster.skType);
    FieldTile* tile = caster.curTile;
    if (!shot || !caster.battleBaseLayer || !tile) return;
    if (shot->logsColumn) eng::log("스킬 WAVE _ curTile pX : %d", tile->pX);
    BulletKind kind = shot->kind;
    if (kind == K::PumpkinBomb && percentRoll() < kBigPumpkinChance) kind = K::BigPumpkinBomb;
    const int32_t range = shot->aheadFrom > 0
                              ? caster.battleBaseLayer->returnRangeX_Min(shot->aheadFrom, shot->range, caster.isParty, tile)
                              : shot->range;
    fire(caster, kind, tile, caster.getPosition(), range);
    if (!shot->isThreeRows) return;
    for (const int32_t dY : {-1, 1}) {
        FieldTile* side = caster.battleBaseLayer->returnTileWith_pXpY(tile->pX, tile->pY + dY);
        if (side) fire(caster, kind, side, side->getPosition(), range);
    }
}

}  // namespace skills
