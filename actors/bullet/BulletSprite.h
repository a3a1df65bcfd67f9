#pragma once

#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "content/bullets/BulletClassData.h"
#include "content/enums/BtType.h"
#include "engine/RefVector.h"
#include "engine/Size.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace eng {
class ParticleSystem;
class SkeletonNode;
}  // namespace eng
class BattleField;
class FieldTile;
class UnitSprite;

// One projectile flying along a row of the battle field and hitting the other side's units.
// The creator hands it to the battle (FieldShots::addBullet), which holds it in its projectile
// list and as a child at once, steps it every frame with doAction and removes it once is_Dead
// is set:
//   BulletSprite* b = BulletSprite::create(field, BulletKind::Arrow, tier, att, isParty, tile, pos, 0, 6);
//   if (b) field->addBullet(b);
class BulletSprite final : public eng::Sprite {
public:
    // A new projectile under reference counting, or null. `att` and `spare` are not read;
    // `tile` is the shooter's tile (its row is the projectile's lane), `pos` the launch point,
    // `rangeX` the range in tiles.
    static BulletSprite* create(BattleField* layer, BulletKind kind, UnitTier tier, int32_t att, bool isParty,
                                FieldTile* tile, eng::Vec2 pos, int32_t spare, int32_t rangeX);

    // --- creation --------------------------------------------------------------------------
    // Writes the kind's constants and builds the art (image or skeleton, shadow, trail, sound).
    void initClassData();
    // Attaches the particle trail of the file; nothing for " ".
    void addEffect_Ptc(const std::string& file);
    // Starts the endless blink of the skeleton.
    void blink_On_Spine();

    // --- flight and hits ---------------------------------------------------------------------
    // The frame step: tile tracking, the hit search, the closing fade and the straight step.
    void doAction(float dt, eng::Vec2 target);
    // The unit the projectile would strike now: the first opponent of its row, in the list's
    // order, that it touches (distance or hit box) and that can be hit; null for none.
    UnitSprite* unitInReach();
    // One hit on one unit, with the element multiplier; a giga slash splits here.
    void attackUnit(UnitSprite* unit, StainStatus status, bool isInstantKill);
    // The blast over damTileArr around the tile.
    void boomInDamTileArr_BaseTile(FieldTile* baseTile);
    void slowUnit(UnitSprite* unit);
    void charmingUnit(UnitSprite* unit);
    void skEff_Wide3x_Burining();
    void skEff_1x_Burining();
    // Steps of the arched flight.
    void addShadow_wayPo();
    void break_imgBulAni();
    // Starts the end: a lobbed bomb fades and blasts; every kind then turns dead.
    void disappearByDying();
    void changeToDie();
    // Forgets a unit that leaves the field.
    void removeFromHitList(UnitSprite* unit);

    // The units hittable by this projectile: the enemy list for the player's side.
    eng::RefVector<UnitSprite>& targetUnits() const;
    // Where the image is drawn, relative to the projectile (its nominal place without an image).
    eng::Vec2 imagePosition() const;

    bool is_Dead = false;  // finished; the battle removes it
    BulletKind bulletKind = BulletKind::PortBolt;
    UnitTier unitTier = UnitTier::Normal;  // the shooter's, handed to every hit
    BtType btType = BtType::DisplayOnly;
    float btTypeSpdRatio = 1.0f;  // duels: a random ratio of the speed
    float artScale = 1.0f;        // 1.5 in a duel
    bool isParty = false;         // the player's projectiles fly right and hit enemies
    FieldTile* curTile = nullptr; // not owned
    int32_t rangeX = 0;           // tiles left; counted down as tiles are crossed
    bool isSplit = false;         // a giga-slash copy, which does not split again
    int32_t row = 0;
    eng::Vec2 pos_Dst;
    eng::RefVector<UnitSprite> hitUnitArr;  // units a piercing projectile has already hit
    BulletClassData classData;  // the kind's constants
    int32_t damage = 0;         // lowered by weakening pierces
    int32_t arcHeight = 0;
    eng::Size winSize;
    float screenScale = 1.0f;
    eng::Vec2 pos_Start;
    bool is_Dying = false;
    bool isSpnFading = false;
    BattleField* battleLayer = nullptr;  // not owned

    eng::Sprite* imgBul = nullptr;         // children of the projectile
    eng::SkeletonNode* spnBul = nullptr;
    eng::Sprite* shadow = nullptr;
    eng::ParticleSystem* ptcBul = nullptr;

private:
    BulletSprite() = default;
    ~BulletSprite() override;
    bool initBullet(BattleField* layer, BulletKind kind, UnitTier tier, bool isParty, FieldTile* tile,
                    eng::Vec2 pos, int32_t rangeX);
    eng::Vec2 computeDestination() const;
    void buildImage();
    void buildSkeleton();
    void startArc();
    void trackTile(eng::Vec2 target);
    bool searchHit();
    void strike(UnitSprite* unit);
    void closingFade(eng::Vec2 target);
    void stepStraight(float dt, eng::Vec2 target);
    void splitGigaSlash();
    void showRisingPicture(UnitSprite* unit, const std::string& file);
};
