#pragma once

#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldTile.h"
#include "tests/actors/FakeField.h"
#include "tests/actors/UnitFixture.h"

// A lane battle field on the units' 960 x 540 screen: the fake battle's grid and layer on stage,
// units placed on tiles, projectiles launched from tiles, and the battle's frame step.
class FieldFixture : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        field.buildGrid(kScale);
        scene->addChild(field.layer);
    }

    FieldTile* tile(int32_t column, int32_t row) { return field.returnTileWith_pXpY(column, row); }

    // A unit of the kind fully appeared on a tile, in its side's list.
    UnitSprite* place(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        return field.placeUnit(unit(kind, BtType::Lane, &field, isParty), column, row);
    }

    // A projectile launched from a tile's centre and handed to the battle.
    BulletSprite* shoot(BulletKind kind, bool isParty, int32_t column, int32_t row, int32_t range,
                        UnitTier tier = UnitTier::Normal) {
        FieldTile* from = tile(column, row);
        BulletSprite* b = BulletSprite::create(&field, kind, tier, 0, isParty, from, from->getPosition(), 0, range);
        if (b) field.addBullet(b);
        return b;
    }

    // One battle frame: the engine's actions run, then the battle steps its projectiles.
    void battleFrame() {
        frames(1);
        field.stepBullets(1.0f / 60.0f);
    }
    void battleFrames(int n) {
        for (int i = 0; i < n; ++i) battleFrame();
    }
    // Frames until the projectile has been removed; false when it is still there after `limit`.
    bool flyUntilGone(const BulletSprite* b, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (!field.bullets.contains(b)) return true;
            battleFrame();
        }
        return !field.bullets.contains(b);
    }

    FakeField field;
};
