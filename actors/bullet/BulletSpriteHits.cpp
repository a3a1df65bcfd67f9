// A projectile's hits: the search, the hit test, one hit with its element multiplier, piercing,
// blasts with their fire, the slowing bubble, the charming kiss, the requiem and the giga-slash split.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletRules.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/field/UnitRowIndex.h"
#include "app/ElementChart.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// One fixed depth for the slowing bubbles and the heart pictures, whatever the unit's height. For
// comparison, fieldEffectZ gives 1605 at y 0 and scale 1.
constexpr int kZRisingPicture = 1707;

// Depth of a field effect at height y: the field band, 22 quarter units lower.
int fieldEffectZ(float y, float s) { return static_cast<int>(1600.0f - (y - 22.0f) / (4.0f * s)); }

bool isAbleTarget(UnitSprite* unit) { return unit->is_Created && unit->isAbleDamage(false); }

// The opposing units of a row, from an index every projectile shares; each side's list has one.
UnitRowIndex opponentsBySide[2];
// Each side needs an index of its own: row() compares the list's address, so one index asked for
// both lists in turn would rebuild at every switch. The returned row is valid until the next
// rebuild.
const std::vector<UnitSprite*>& opponentsInRow(const eng::RefVector<UnitSprite>& units, bool isParty, int32_t row) {
    return opponentsBySide[isParty ? 1 : 0].row(units, row);
}

// The first unit of the row, in the list's order, that the box touches, that can be hit and
// that does not dodge. The box is tried first, on the unit's place alone: it passes over most
// of a row. None of the tests changes anything, so their order does not change the answer.
template <class Box, class Dodges>
UnitSprite* firstTouched(const std::vector<UnitSprite*>& units, int32_t row, const Box& box, Dodges dodges) {
    for (UnitSprite* unit : units) {
        // The index holds the rows as they were at its last rebuild, so the unit's current lineY
        // is compared again. The dodge is asked last, for units that would otherwise be hit.
        if (box.touches(unit->getPosition()) && unit->lineY == row && isAbleTarget(unit) && !dodges(unit)) return unit;
    }
    return nullptr;
}

}  // namespace

// Strikes at most one unit per call and answers true only when it did. A blast or the requiem may
// still reach further units from that one strike.
bool BulletSprite::searchHit() {
    UnitSprite* unit = unitInReach();
    if (!unit) return false;
    // A piercing projectile still over a unit it has hit strikes nobody this frame.
    if (classData.pierceType != PierceType::Stops && hitUnitArr.contains(unit)) return false;
    strike(unit);
    return true;
}

UnitSprite* BulletSprite::unitInReach() {
    const std::vector<UnitSprite*>& units = opponentsInRow(targetUnits(), isParty, row);
    // A projectile that does not fly straight is tested by a box around its picture, which is
    // offset from the node's position. Its targets get no chance to dodge.
    if (!classData.isStraight()) {
        const auto box = bullet_rules::arcHitBox(getPosition() + imagePosition(), classData.hitW, classData.hitH, screenScale);
        return firstTouched(units, row, box, [](const UnitSprite*) { return false; });
    }
    const eng::Vec2 at = getPosition();
    const bool mayDodge = btType == BtType::Duel;
    // The band is built from x alone; the row filter takes care of the height. Dodging exists only
    // in duels, so elsewhere the first unit in the band is taken.
    return firstTouched(units, row, bullet_rules::straightHitBand(at.x, screenScale),
                        [mayDodge, at](UnitSprite* unit) { return mayDodge && unit->isSuccessAvoid_Distance(true, at); });
}

// Picks exactly one effect for the hit, then does the piercing bookkeeping. The order matters: the
// effect uses the damage before it is weakened, and a projectile that stops disappears only after
// its effect has run.
void BulletSprite::strike(UnitSprite* unit) {
    // The struck unit stays alive through its hit even when it changes lists.
    const eng::RefPtr<UnitSprite> struck(unit);
    // A blast needs a tile to spread from. If the struck unit has none, the projectile falls
    // through to the branches below, which for a kind without a special effect means a plain hit
    // on that unit.
    if (classData.isBoom && unit->curTile) {
        boomInDamTileArr_BaseTile(unit->curTile);
    } else if (bulletKind == BulletKind::SleepyBubble) {
        slowUnit(unit);
    } else if (bulletKind == BulletKind::CharmingKiss) {
        eng::log("유혹의 소나타 발동!");
        charmingUnit(unit);
    } else if (bulletKind == BulletKind::Requiem) {
        eng::log("운명 교향곡 발동!");
        eng::RefVector<UnitSprite>& units = targetUnits();
        // Read once before any hit, so every unit is compared with the same tile even if a hit
        // changes the struck unit's own.
        const FieldTile* tile = unit->curTile;
        for (std::size_t i = 0; i < units.size(); ++i) {
            UnitSprite* other = units.at(i);
            // The struck unit always passes the tile test. Without a tile it is the only one that
            // does; otherwise those sharing its tile are hit too.
            if ((other != unit && (!tile || other->curTile != tile)) || !other->isAbleDamage(false)) continue;
            // Undead units get StainBlack and the instant-kill flag whatever the class data says.
            if (other->eleType == EleType::Undead) {
                attackUnit(other, StainBlack, true);
            } else {
                attackUnit(other, classData.stainStatus, classData.isInstantKill);
            }
        }
    } else {
        attackUnit(unit, classData.stainStatus, classData.isInstantKill);
    }
    // Only the unit that triggered the strike is remembered, not the others caught in a blast.
    // searchHit reads this list to keep a piercing projectile from hitting the same unit on every
    // frame it overlaps.
    if (classData.pierceType != PierceType::Stops) hitUnitArr.pushBack(unit);
    // Weakens from one struck unit to the next, dropping fractions: 100, 80, 64, 51.
    if (classData.pierceType == PierceType::Weakens) damage = static_cast<int32_t>(static_cast<float>(damage) * 0.8f);
    if (classData.pierceType == PierceType::Stops) disappearByDying();
}

// The common path of plain, blast and requiem hits. Base damage and element multiplier are handed
// to damageJudge separately, and the position is read beforehand, so the spark and the judgement
// use the same point.
void BulletSprite::attackUnit(UnitSprite* unit, StainStatus status, bool isInstantKill) {
    if (!unit || !battleLayer) return;
    float mul = ElementChart::calc_DamageMul_Att_Def(classData.eleType, unit->eleType);
    if (bulletKind == BulletKind::WindBreath && unit->isFixed) mul *= 2;
    const eng::Vec2 at = unit->getPosition();
    battleLayer->viewNormalDamEff(at, mul);
    unit->damageJudge(at, damage, mul, nullptr, unitTier, status, isInstantKill, DamMotion::Normal);
    // Copies carry isSplit and stop here. The projectile itself is not marked, so if it flies on,
    // a later hit on an unfixed unit can split it again.
    if (bulletKind == BulletKind::GigaSlash && !unit->isFixed && !isSplit) splitGigaSlash();
}

// Copies into the lanes above and below, in the current column; they do not split again.
void BulletSprite::splitGigaSlash() {
    eng::log("기가슬래시 증식 판단");
    for (const int32_t dY : {-1, 1}) {
        // Rows are taken from the projectile's own tile. In row 0 the upper lane has no tile, so
        // only the lower copy appears.
        FieldTile* tile = battleLayer->returnTileWith_pXpY(curTile->pX, curTile->pY + dY);
        if (!tile) continue;
        // Checked for each lane before a copy is built: with 249 in flight the upper copy fits and
        // the lower one is dropped.
        if (battleLayer->getBulletArray().size() >= FieldShots::kMaxBullets) return;
        // The copy is given the damage of the current hit, since strike weakens it only
        // afterwards.
        BulletSprite* copy = create(battleLayer, BulletKind::GigaSlash, unitTier, damage, isParty, tile,
                                    tile->getPosition(), 0, 9);
        if (!copy) continue;
        copy->isSplit = true;
        if (!battleLayer->addBullet(copy)) return;
        eng::log(dY < 0 ? "기가슬래시 증식 -위쪽" : "기가슬래시 증식 -아래쪽");
    }
}

// Hits each unit standing on a tile given by the class's offsets from baseTile: base (4, 2) with
// offset (-1, 0) reaches (3, 2). Offsets that leave the grid are skipped, and the base tile itself
// is hit only if the offsets include (0, 0).
void BulletSprite::boomInDamTileArr_BaseTile(FieldTile* baseTile) {
    if (!baseTile || !battleLayer) return;
    eng::log("BulletSprite_boomByBoomType 호출. baseTile pX: %d , pY: %d", baseTile->pX, baseTile->pY);
    if (!classData.isBoom) return;
    const BulletKind k = bulletKind;
    // These kinds show one wide explosion for the whole blast, so it is started before the walk
    // over the tiles.
    if (k == BulletKind::FlameCannon || k == BulletKind::PumpkinBomb || k == BulletKind::BigPumpkinBomb ||
        k == BulletKind::AcidBomb) {
        skEff_Wide3x_Burining();
    }
    for (const BlastOffset& offset : classData.damTileArr) {
        const int32_t pX = baseTile->pX + offset.dX;
        const int32_t pY = baseTile->pY + offset.dY;
        eng::log("폭파 타일 - pX:  %d,   pY:  %d", pX, pY);
        const FieldTile* tile = battleLayer->returnTileWith_pXpY(pX, pY);
        if (!tile) continue;
        if (k == BulletKind::BurningArrow) skEff_1x_Burining();
        eng::RefVector<UnitSprite>& units = targetUnits();
        for (std::size_t i = 0; i < units.size(); ++i) {
            UnitSprite* unit = units.at(i);
            if (unit->curTile != tile) continue;
            eng::log("이 타일이 폭파 타일이 된다");
            if (!unit->isAbleDamage(false)) continue;
            attackUnit(unit, classData.stainStatus, classData.isInstantKill);
            // Multiplies the current speed, so repeated acid hits add up: 1.0, 0.7, 0.49. The
            // slowing bubble sets a fixed speed instead.
            if (k == BulletKind::AcidBomb) unit->spd_Walk *= 0.7f;
        }
    }
}

void BulletSprite::skEff_Wide3x_Burining() {
    const float s = screenScale;
    const eng::Vec2 p = getPosition() + imagePosition();
    const int z = fieldEffectZ(p.y, s);
    auto* explosion = eng::SkeletonNode::create("Effect/SpnEff/01_explo_1/skeleton.json",
                                                "Effect/SpnEff/01_explo_1/skeleton.atlas", s);
    explosion->setPosition(p);
    battleLayer->addToField(explosion, z);
    explosion->setAnimation(0, "explo", false);
    // The animation does not loop and does not remove its node; without this sequence the node
    // would stay on the battle layer.
    explosion->runAction(eng::Sequence::create(eng::DelayTime::create(0.6666667f), eng::RemoveSelf::create(), nullptr));

    auto* fire = eng::ParticleSystem::create("Effect/Particle/explosion_02.plist");
    fire->setScale(4.0f * s * artScale);
    fire->setAutoRemoveOnFinish(true);
    fire->setDuration(0.02f);
    fire->setPosition(p);
    battleLayer->addToField(fire, z);
    battleLayer->playEffectSound("Sound/eff_trap_01.mp3");
}

void BulletSprite::skEff_1x_Burining() {
    const float s = screenScale;
    auto* fire = eng::ParticleSystem::create("Effect/Particle/dragonbress4.plist");
    fire->setScale(s * artScale);
    fire->setDuration(0.15f);
    fire->setLife(0.5f);
    fire->setAutoRemoveOnFinish(true);
    fire->setPosition(getPosition());
    battleLayer->addToField(fire, fieldEffectZ(getPosition().y, s));
    battleLayer->playEffectSound("Sound/eff_trap_02.mp3");
}

void BulletSprite::slowUnit(UnitSprite* unit) {
    if (!unit || !battleLayer) return;
    eng::Random& random = eng::Random::instance();
    // The resistance is drawn anew for each hit, from 0 to 49, and is then the percent chance to
    // resist: 30 resists about 30 times in 100, 0 never. Over many hits about a quarter are
    // resisted.
    const auto resist = static_cast<float>(random.arc4random() % 50u);
    if (random.random01() * 100.0f < resist) {
        battleLayer->playEffectSound("Sound/eff_itemdrop.mp3");
        return;
    }
    battleLayer->playEffectSound("Sound/eff_itemget.mp3");
    unit->spd_Walk = 0.2f;
    const float s = screenScale;
    auto* bubbles = eng::ParticleSystem::create("Effect/Particle/heal.plist");
    bubbles->setTexture("ObbImg/Bullet/bul_slowbubble.png");
    bubbles->setScale(4.0f * s * artScale);
    bubbles->setAutoRemoveOnFinish(true);
    // Lifts the bubbles to half the body height, four points per unit at scale 1: a bodyHeight of
    // 40 gives 80 points.
    bubbles->setPosition(unit->getPosition() + eng::Vec2(0, static_cast<float>(unit->bodyHeight / 2) * 4.0f * s));
    battleLayer->addToField(bubbles, kZRisingPicture);
}

void BulletSprite::charmingUnit(UnitSprite* unit) {
    if (!unit || !battleLayer) return;
    eng::Random& random = eng::Random::instance();
    // Ranges from 5 to 84, so neither outcome is ever certain; on average about 45 percent resist.
    const auto resist = static_cast<float>(random.arc4random() % 80u + 5u);
    const bool resists = random.random01() * 100.0f < resist;
    // The picture rises from where the unit stood when it was hit.
    showRisingPicture(unit, resists ? "Effect/Particle/eff_p_brok_heart.png" : "Effect/Particle/eff_p_heart.png");
    battleLayer->playEffectSound(resists ? "Sound/eff_itemdrop.mp3" : "Sound/eff_itemget.mp3");
    if (!resists) unit->runTemptation(false);
}

void BulletSprite::showRisingPicture(UnitSprite* unit, const std::string& file) {
    using namespace eng;
    const float s = screenScale;
    auto* picture = Sprite::create(file);
    picture->setPosition(unit->getPosition() + Vec2(0, static_cast<float>(unit->bodyHeight / 2) * 4.0f * s));
    // Starts invisible so that the fade-in has something to bring up.
    picture->setOpacity(0);
    picture->setScale(2.0f * s * artScale);
    battleLayer->addToField(picture, kZRisingPicture);
    // The fade-in and the rise run together and last as long as the longer one, 0.5 s; the
    // fade-out follows and the picture is removed after 0.8 s.
    picture->runAction(Sequence::create(Spawn::create(FadeIn::create(0.2f), MoveBy::create(0.5f, Vec2(0, 120.0f * s)), nullptr),
                                        FadeOut::create(0.3f), RemoveSelf::create(), nullptr));
}
